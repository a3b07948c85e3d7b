#pragma once

#include "KVR_Vantle/input/MobileButton.h"

#include <cstdint>
#include <functional>

namespace brisel {

/// The results' row of share buttons: a caption and one button for each channel that the device has when the row is
/// built. It arranges itself as it is built, and has no size where there is no channel.
class ShareRow : public SpriteObject {
public:
    /// Taps are ignored while `isBusy` holds.
    explicit ShareRow(std::function<bool()> isBusy);

    /// The score that the shared texts boast of.
    void SetScore(std::uint32_t score);

private:
    static constexpr std::string_view FACEBOOK_POST_TITLE{};
    static constexpr std::string_view FACEBOOK_POST_CAPTION = "Caption!";
    static constexpr std::string_view FACEBOOK_POST_DESCRIPTION{};
    const std::string EMAIL_SUBJECT = "Join me on " + Global::AppName + "!";

    void AddChannel(MobileButton& button, std::string_view texture, void (ShareRow::*onTap)());

    void OnFacebookTap();
    void OnTwitterTap();
    void OnEmailTap();

    std::function<bool()> _isBusy;
    /// Stays empty: the words of a post are the player's own.
    std::string _facebookMessage;
    std::string _twitterMessage;
    /// In HTML.
    std::string _emailMessage;
    MobileBitmap _caption;
    MobileButton _facebookButton;
    MobileButton _twitterButton;
    MobileButton _emailButton;
};

} // namespace brisel
