/*
 * Calls a static Java method from whatever thread asks and brings its text back as UTF-8. A scope
 * object finds or attaches the thread's environment and opens a reference frame, and the call runs
 * inside it. Lookup and invocation are each checked for an exception, and either failure ends in
 * an empty text.
 */
#include "platform/java/JavaBridge.h"

#include "engine/base/Log.h"
#include "platform/java/JavaText.h"

namespace baccarat::java {
namespace {

/// The calling thread's environment for the length of one call, with a frame for its local references.
class CallScope {
public:
    explicit CallScope(JavaVM& vm) : vm_(vm) {
        void* env = nullptr;
        if (vm.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
            attached_ = vm.AttachCurrentThread(&env, nullptr) == JNI_OK;
        }
        env_ = static_cast<JNIEnv*>(env);
        if (env_) env_->PushLocalFrame(kLocalReferences);
    }

    ~CallScope() {
        // The frame goes first, because the environment is no longer valid once the thread is
        // detached.
        if (env_) env_->PopLocalFrame(nullptr);
        if (attached_) vm_.DetachCurrentThread();
    }

    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    JNIEnv* env() const { return env_; }

private:
    static constexpr jint kLocalReferences = 4;

    JavaVM& vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

/// Clears a pending exception and tells whether there was one.
bool failed(JNIEnv& env, const char* method) {
    if (!env.ExceptionCheck()) return false;
    // JNI forbids most calls while an exception is pending, so it is cleared before anything else
    // runs.
    env.ExceptionClear();
    engine::log::warning("The host's {} is missing or has thrown", method);
    return true;
}

}  // namespace

std::string JavaBridge::call(const char* method, const std::optional<std::string>& argument) {
    const CallScope scope(vm_);
    if (!scope.env()) return {};
    JNIEnv& env = *scope.env();

    const char* signature = argument ? "(Ljava/lang/String;)Ljava/lang/String;" : "()Ljava/lang/String;";
    jmethodID id = env.GetStaticMethodID(activityClass_, method, signature);
    if (failed(env, method)) return {};

    // Without an argument the signature takes no parameters, so Java does not read this null.
    const jvalue text{.l = argument ? toJava(env, *argument) : nullptr};
    jobject answer = env.CallStaticObjectMethodA(activityClass_, id, &text);
    return failed(env, method) ? "" : toUtf8(env, static_cast<jstring>(answer));
}

}  // namespace baccarat::java
