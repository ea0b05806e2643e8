// Preloaded into the server, this stands in for the Unicode library's spoof checker as if its data were
// missing.
#include <unicode/uspoof.h>

U_CAPI USpoofChecker* U_EXPORT2 uspoof_open(UErrorCode* status) {
    *status = U_MISSING_RESOURCE_ERROR;
    return nullptr;
}
