/*
 * Makes `HttpHandle` the implementation that `HttpHandleManager` hands to its callers.
 */
#include "server/api/HttpHandle.h"

#include "engine/core/Lasting.h"

namespace server {

HttpHandle& HttpHandle::I() {
    return Lasting<HttpHandle>();
}

IHttpWrapper& HttpHandleManager::I() {
    return HttpHandle::I();
}

}  // namespace server
