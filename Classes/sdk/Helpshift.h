// Our stand-in for the support SDK. Its FAQ is the help page among the resources.
#pragma once

#include <string>

namespace baccarat {

class Helpshift {
public:
    Helpshift() = delete;

    static void setNameAndEmail(const std::string& name, const std::string& email);
    static void showFAQs();
};

}  // namespace baccarat
