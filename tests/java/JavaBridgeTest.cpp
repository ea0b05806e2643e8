/*
 * Runs a real Java machine inside the test process and checks calls in both directions between the
 * app's Java and C++ code. Java starts first and its start-up calls are observed; then C++ asks
 * Java for values, and a purchase travels to Java and back until it becomes a request on a fake
 * transport.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <jni.h>

#include "core/AndroidHelper.h"
#include "engine/Engine.h"
#include "net/NetworkManager.h"
#include "platform/java/JavaHost.h"
#include "sdk/SdkCalls.h"
#include "tests/support/FakeTransport.h"

// The Java machine handles its own faults and never frees its memory.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "handle_segv=0:detect_leaks=0";
}

namespace baccarat {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Starts a Java machine and in it the app, which loads the library.
void startJavaApp() {
    // The options point into these strings, which therefore have to live until the machine is
    // created.
    std::string check = "-Xcheck:jni";
    std::string classes = "-Djava.class.path=" JAVA_CLASS_PATH;
    std::string libraries = "-Djava.library.path=" JAVA_LIBRARY_PATH;
    std::array options{JavaVMOption{check.data()}, JavaVMOption{classes.data()},
                       JavaVMOption{libraries.data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data()};
    JavaVM* vm = nullptr;
    void* environment = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, &environment, &arguments), JNI_OK);

    auto* env = static_cast<JNIEnv*>(environment);
    jclass app = env->FindClass("TestServices");
    ASSERT_TRUE(app);
    env->CallStaticVoidMethod(app, env->GetStaticMethodID(app, "start", "()V"));
    // The right side runs when the assertion fails, and prints Java's own stack trace.
    ASSERT_FALSE(env->ExceptionCheck()) << (env->ExceptionDescribe(), "");
}

// One test, because a process can start only one Java machine.
TEST(JavaBridge, CrossesBothWays) {
    std::vector<sdk::Call> calls;
    // Set before Java starts, because the calls checked below happen during its start.
    sdk::setObserver([&](const sdk::Call& call) { calls.push_back(call); });
    // A failed ASSERT leaves just the helper, so this wrapper is needed to stop the test as well.
    ASSERT_NO_FATAL_FAILURE(startJavaApp());
    ASSERT_TRUE(java::application());

    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].name, "Tapjoy::setContext");
    EXPECT_EQ(calls[1], calls[0]) << "The first activity stays the context";

    // JNI's own UTF-8 writes this character as two surrogates of three bytes each; the result must
    // be the ordinary four bytes.
    EXPECT_EQ(AndroidHelper::getUUIDAndroid(), "device-\U0001F0A1");
    EXPECT_EQ(AndroidHelper::getAdvertisingId(), "") << "Java threw";
    EXPECT_EQ(AndroidHelper::getLanguageCodeAndroid(), "zht");
    // A JNI environment belongs to one thread, so a new thread has to be attached before it can
    // call Java.
    std::thread([] {
        EXPECT_EQ(AndroidHelper::getAppVersion(), "3.1.4") << "On a thread that Java has not seen";
    }).join();

    engine::Platform platform;
    engine::Engine engine({}, platform);
    const auto transport = std::make_shared<test::FakeTransport>();
    network().setServer("server.test", transport);
    AndroidHelper::purchase("gold\U0001F4B0");
    // Waits up to 20 seconds of real time for Java's answer. Stepping by 0 lets the engine work
    // without moving game time.
    for (int frame = 0; frame < 2000 && transport->requests.empty(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        engine.step(0);
    }
    // Java counted five characters and sent the same id back.
    EXPECT_THAT(transport->pending(),
                ElementsAre(HasSubstr("productid=gold%F0%9F%92%B0&os=google&data=5&sig=a%2Bb")));

    java::application().reset();
    // The observer refers to `calls`, which ends with this test.
    sdk::setObserver({});
}

}  // namespace
}  // namespace baccarat
