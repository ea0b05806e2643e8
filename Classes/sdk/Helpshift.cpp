/*
 * Each call is passed by name to sdk::report, and showFAQs then also has the engine open the help
 * page.
 */
#include "sdk/Helpshift.h"

#include "engine/Engine.h"
#include "sdk/SdkCalls.h"

namespace baccarat {

void Helpshift::setNameAndEmail(const std::string& name, const std::string& email) {
    sdk::report("Helpshift::setNameAndEmail", {name, email});
}

void Helpshift::showFAQs() {
    sdk::report("Helpshift::showFAQs");
    engine::Engine::get().openUrl("pages/help.html");
}

}  // namespace baccarat
