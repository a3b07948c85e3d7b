#pragma once

#include <string_view>

namespace brisel {

/// Posts and opens pages on Twitter.
class TwitterManager {
public:
    void Initialize();
    void OpenPage(std::string_view address);
    void PostTweet(std::string_view text);
};

} // namespace brisel
