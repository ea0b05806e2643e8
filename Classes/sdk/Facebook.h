// Our stand-in for the social plug-in, which the game only initialises.
#pragma once

#include "sdk/SdkCalls.h"

namespace baccarat {

class Facebook {
public:
    Facebook() = delete;

    static void init() { sdk::report("Facebook::init"); }
};

}  // namespace baccarat
