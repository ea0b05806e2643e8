// What the server's answers and events are built from.
#pragma once

#include "engine/base/JsonObject.h"
#include "model/Protocol.h"

namespace baccarat::server {

using engine::JsonArray;
using engine::JsonObject;

/// The start of an answer that grants a request.
inline JsonObject accepted() {
    return JsonObject().add("result", wire::kOk);
}

inline JsonObject refused() {
    return JsonObject().add("result", wire::kError);
}

}  // namespace baccarat::server
