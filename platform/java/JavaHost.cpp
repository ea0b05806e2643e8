#include "platform/java/JavaHost.h"

#include "Launch.h"
#include "core/AndroidHelper.h"
#include "platform/java/JavaBridge.h"
#include "platform/java/JavaText.h"
#include "sdk/Tapjoy.h"

namespace baccarat::java {

std::unique_ptr<engine::Application>& application() {
    // Never destroyed: Java ends the process while the engine thread may still be running.
    static auto* const instance = new std::unique_ptr<engine::Application>;
    return *instance;
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* environment = nullptr;
    if (vm->GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    auto* env = static_cast<JNIEnv*>(environment);

    // Looked up now, because only the loading thread is sure to see the app's classes.
    jclass activityClass = env->FindClass("org/baccarat/host/HostActivity");
    if (!activityClass) return JNI_ERR;
    static JavaBridge bridge(*vm, static_cast<jclass>(env->NewGlobalRef(activityClass)));
    application() = createApplication({.host = &bridge});
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_baccarat_host_HostActivity_iapResultCppFunction(JNIEnv* env, jclass,
                                                                                jstring result) {
    AndroidHelper::deliverPurchaseResult(toUtf8(*env, result));
}

JNIEXPORT void JNICALL Java_org_baccarat_host_HostActivity_setActivity(JNIEnv* env, jobject activity) {
    static jobject first = env->NewGlobalRef(activity);
    Tapjoy::setContext(first);
}

}  // extern "C"

}  // namespace baccarat::java
