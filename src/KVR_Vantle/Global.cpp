/*
 * Recognises the platform by a word in the operating system's name, and hands web addresses to the
 * system.
 */
#include "KVR_Vantle/Global.h"

#include "KVR_Vantle/object/ObjectRepository.h"
#include "platform/Runtime.h"

#include <algorithm>
#include <cctype>

namespace brisel {
namespace {

// Only the name's letters are lowered, so the word itself must be given in lower case.
bool SystemNameContains(std::string_view lowerCaseWord) {
    const std::string_view name = platform::Runtime::Get().OperatingSystemName();
    const auto same = [](unsigned char letter, char lowerCase) { return std::tolower(letter) == lowerCase; };
    return std::search(name.begin(), name.end(), lowerCaseWord.begin(), lowerCaseWord.end(), same) != name.end();
}

} // namespace

bool Global::IsAndroid() {
    return SystemNameContains("linux");
}

bool Global::IsiOS() {
    return SystemNameContains("iphone");
}

// `Objects` is null until the start delay has run out, so this must not be called earlier.
void Global::OpenURL(std::string_view address) {
    Objects->Sys_UrlRequest = address;
    platform::Runtime::Get().OpenUrl(address);
}

} // namespace brisel
