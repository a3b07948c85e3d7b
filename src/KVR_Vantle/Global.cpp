#include "KVR_Vantle/Global.h"

#include "KVR_Vantle/object/ObjectRepository.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cctype>

namespace brisel {
namespace {

bool SystemNameContains(std::string_view lowerCaseWord) {
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    return !std::ranges::search(platform::Runtime::Get().OperatingSystemName(), lowerCaseWord, {}, lowerCase).empty();
}

} // namespace

bool Global::IsAndroid() {
    return SystemNameContains("linux");
}

bool Global::IsiOS() {
    return SystemNameContains("iphone");
}

void Global::OpenURL(std::string_view address) {
    Objects->Sys_UrlRequest = address;
    platform::Runtime::Get().OpenUrl(address);
}

} // namespace brisel
