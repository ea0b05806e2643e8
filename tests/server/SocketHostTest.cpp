#include <fmt/core.h>

#include "tests/server/WireClients.h"

namespace baccarat::server {
namespace {

TEST_F(Sockets, TwoClientsSeeEachOthersBets) {
    WireClient ann(host_->port(), "ann");
    WireClient bob(host_->port(), "bob");
    EXPECT_EQ(ann.waitFor("joinstat", "\"#2\"")["stat"].number(), 1);
    runToOpenBetting(ann);

    ann.emit("betting", R"("btype":"p","ba":3000)");
    EXPECT_EQ(bob.waitFor("betting", "\"#1\"")["ba"].number(), 3000);
    bob.emit("betting", R"("btype":"t","ba":1000)");
    EXPECT_EQ(ann.waitFor("betting", "\"#2\"")["btype"].text(), "t");
    host_->withServer(
        [](GameServer& server) { EXPECT_EQ(server.seatChipsOf("ann"), kStartingChips - 3000); });

    // The host's own timer finds the time passed.
    seconds_ += 20;
    bob.waitFor("endbetting");

    host_.reset();
    EXPECT_THROW(ann.waitFor("never"), beast::system_error);
}

TEST_F(Sockets, APortInUseIsOneLineThatSaysWhatToDo) {
    EXPECT_EQ(SocketHost::start({.address = ownAddress(), .port = host_->port()}, error_), nullptr);
    EXPECT_NE(error_.find(fmt::format("Port {} on {} is in use", host_->port(), ownAddress())),
              std::string::npos);
    EXPECT_EQ(error_.find('\n'), std::string::npos);
    EXPECT_EQ(SocketHost::start({.address = "no address"}, error_), nullptr);
}

}  // namespace
}  // namespace baccarat::server
