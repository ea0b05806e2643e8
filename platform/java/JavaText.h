// Converts between Java's strings and UTF-8. JNI's own "UTF" calls use a dialect that breaks emoji in two.
#pragma once

#include <string>
#include <string_view>

#include <jni.h>

namespace baccarat::java {

/// Null gives an empty text.
std::string toUtf8(JNIEnv& env, jstring text);

/// A new local reference.
jstring toJava(JNIEnv& env, std::string_view text);

}  // namespace baccarat::java
