// NetworkInterfaces.cpp: reachability from the interfaces getifaddrs lists.
#include "sdl/NetworkInterfaces.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace sdl {

engine::Reachability NetworkInterfacesReachability() {
    ifaddrs* list = nullptr;
    // A list that cannot be read counts as no network.
    if (getifaddrs(&list) != 0) return engine::Reachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // ifa_addr may be null, so it is tested before the family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
            continue;
        // The list has an entry for each address, so an interface with only a link-level one does
        // not count; the first IPv4 or IPv6 address ends the loop.
        up = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    freeifaddrs(list);
    return up ? engine::Reachability::ViaLocalAreaNetwork : engine::Reachability::NotReachable;
}

std::unique_ptr<SdlPlatform> MakeDesktopPlatform(SDL_Window* window) {
    return std::make_unique<SdlPlatform>(window, NetworkInterfacesReachability);
}

}  // namespace sdl
