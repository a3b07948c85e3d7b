#pragma once

#include "platform/services/SharingClient.h"

#include <string>
#include <string_view>

/// The addresses at which a browser or a mail program takes over a message. Every value in them is percent-encoded.
namespace brisel::platform::share_address {

std::string Tweet(std::string_view text);
std::string FeedDialog(std::string_view appId, const FeedPost& post);
std::string FriendRequestDialog(std::string_view appId, std::string_view message, std::string_view title);
/// Such an address carries plain text only, so an HTML body loses its tags and spells out its links.
std::string MailTo(const Email& email);

} // namespace brisel::platform::share_address
