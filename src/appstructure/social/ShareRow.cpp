/*
 * Builds a row of share buttons and the texts that they send. The constructor tries Facebook,
 * Twitter and e-mail in turn, and `AddChannel` sets each available one to the right of what the
 * row already holds, so the order of calls is the order on screen. The handlers send the texts
 * last prepared by `SetScore`, which must therefore run before a tap.
 */
#include "appstructure/social/ShareRow.h"

#include "KVR_Vantle/social/SocialShareManager.h"
#include "appstructure/repositories/AppAssetStore.h"
#include "appstructure/repositories/AppRegistry.h"
#include "appstructure/util/Layout.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"

#include <utility>

namespace brisel {

namespace {

constexpr double GAP = 12;

// The address goes unescaped into a single-quoted attribute, so it must not contain an apostrophe.
std::string StoreLink(std::string_view address, std::string_view store) {
    return "<a href='" + std::string(address) + "'>Tap here to go to the " + std::string(store) + "!</a>";
}

} // namespace

ShareRow::ShareRow(std::function<bool()> isBusy) : _isBusy(std::move(isBusy)) {
    const auto& sharing = platform::Runtime::Get().GetServices().sharing;
    if (!sharing) {
        return;
    }
    if (sharing->IsFacebookSupported()) {
        AddChannel(_facebookButton, AppAssetStore::popup_results_button_shareFacebook, &ShareRow::OnFacebookTap);
    }
    if (sharing->IsTweetSheetAvailable()) {
        AddChannel(_twitterButton, AppAssetStore::popup_results_button_shareTwitter, &ShareRow::OnTwitterTap);
    }
    if (sharing->IsEmailAvailable()) {
        AddChannel(_emailButton, AppAssetStore::popup_results_button_shareEmail, &ShareRow::OnEmailTap);
    }
}

void ShareRow::SetScore(std::uint32_t score) {
    // Ends without punctuation because each channel continues it differently: the tweet with "!
    // Get it on", the e-mail with " at:" and the links.
    const std::string boast =
        "I got " + std::to_string(score) + " points in " + Global::AppName + "! You can join in on the fun too";
    _twitterMessage = boast + "! Get it on Android and iOS!";
    _emailMessage = boast + " at:<br>Android: " + StoreLink(AppRegistry::APP_URL_ANDROID, "Google Play Store") +
                    "<br>iOS: " + StoreLink(AppRegistry::APP_URL_IOS, "iOS App Store");
}

/// Appends a button to the row; the first one brings the caption with it.
void ShareRow::AddChannel(MobileButton& button, std::string_view texture, void (ShareRow::*onTap)()) {
    button.CreateButton(texture, {this, onTap});
    // The button is created before this point because the caption is centred on its height: a
    // button 80 high puts the caption's middle at 40.
    if (!_caption.IsActive) {
        _caption.ApplyTexture(AppAssetStore::popup_results_captionShare);
        layout::PlaceMiddleLeft(_caption, {0, button.Height() / 2});
        _caption.AddToDisplayList(this);
    }
    // The right edge is read before the button joins the row. If the caption ends at 200 and
    // buttons are 80 wide, the first starts at 200 plus the gap and the second at 280 plus two
    // gaps.
    layout::PlaceTopLeft(button, {LocalBounds().Right() + layout::Art(GAP), 0});
    button.AddToDisplayList(this);
}

void ShareRow::OnFacebookTap() {
    if (!_isBusy()) {
        Global::SocialShareManagerRef->Facebook.PostMessage(FACEBOOK_POST_TITLE, FACEBOOK_POST_CAPTION,
                                                            _facebookMessage, FACEBOOK_POST_DESCRIPTION);
    }
}

void ShareRow::OnTwitterTap() {
    if (!_isBusy()) {
        Global::SocialShareManagerRef->Twitter.PostTweet(_twitterMessage);
    }
}

void ShareRow::OnEmailTap() {
    if (!_isBusy()) {
        // The service needs no test, as this button exists only where the constructor found one.
        // The body holds tags, so it must be sent as HTML.
        platform::Runtime::Get().GetServices().sharing->ShowEmailComposer(
            {.subject = EMAIL_SUBJECT, .recipients = "", .body = _emailMessage, .isHtml = true});
    }
}

} // namespace brisel
