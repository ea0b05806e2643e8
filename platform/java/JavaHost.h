// What the native glue of a Java app, which owns the surface and the frame loop, gets from the library.
#pragma once

#include <memory>

#include "engine/Application.h"

namespace baccarat::java {

/// The application that `JNI_OnLoad` created; null until a Java machine has loaded the library.
std::unique_ptr<engine::Application>& application();

}  // namespace baccarat::java
