/*
 * Builds the addresses that open a tweet, a Facebook dialog or an email with its fields filled in.
 * Each public function passes its names and values to WithQuery, which encodes the values and
 * skips the empty ones. MailTo first reduces an HTML body to plain text, and encodes the recipient
 * separately because that part stands before the query.
 */
#include "platform/services/local/ShareAddress.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace brisel::platform::share_address {
namespace {

constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes: é is C3 A9
// and gives %C3%A9.
std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        if (UNRESERVED.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // A plain char may be signed, and a byte such as C3 would then give a negative index
            // into the digits.
            const auto byte = static_cast<unsigned char>(character);
            encoded += {'%', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
        }
    }
    return encoded;
}

/// Leaves out the empty values.
std::string WithQuery(std::string address, std::initializer_list<std::pair<std::string_view, std::string_view>> query) {
    char separator = '?';
    for (const auto& [name, value] : query) {
        if (!value.empty()) {
            // The exchange yields ? for the first value written and & from then on, even when the
            // values before it were empty.
            address += std::exchange(separator, '&') + std::string(name) + '=' + PercentEncoded(value);
        }
    }
    return address;
}

/// Returns what comes before the first of the delimiters, and leaves in `text` what comes after it.
std::string_view TakeUntil(std::string_view& text, std::string_view delimiters) {
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    // The extra 1 drops the delimiter itself; the minimum covers text without one, where
    // everything is taken and nothing remains.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// Drops the tags and keeps the text between them, but a line break becomes a new line and a link's
// target follows its text: a link reading Go with the target u gives "Go u".
std::string PlainText(std::string_view html) {
    constexpr std::string_view QUOTES = "'\"";
    std::string text;
    std::string_view link;
    while (!html.empty()) {
        text += TakeUntil(html, "<");
        std::string_view tag = TakeUntil(html, ">");
        if (tag == "br") {
            text += "\r\n";
        } else if (tag.starts_with("a href=")) {
            TakeUntil(tag, QUOTES);
            // The first quote ends the attribute's name, the second its value.
            link = TakeUntil(tag, QUOTES);
        } else if (tag == "/a") {
            text.append(" ").append(link);
        }
    }
    return text;
}

/// The "@" before the domain is part of the address's syntax, and stays as it is.
std::string Mailbox(std::string_view address) {
    // Splits at the last @, so an earlier one is encoded as %40.
    const std::size_t at = address.rfind('@');
    if (at == std::string_view::npos) {
        return PercentEncoded(address);
    }
    return PercentEncoded(address.substr(0, at)) + '@' + PercentEncoded(address.substr(at + 1));
}

} // namespace

std::string Tweet(std::string_view text) {
    return WithQuery("https://twitter.com/intent/tweet", {{"text", text}});
}

std::string FeedDialog(std::string_view appId, const FeedPost& post) {
    return WithQuery("https://www.facebook.com/dialog/feed", {{"app_id", appId},
                                                              {"name", post.title},
                                                              {"caption", post.caption},
                                                              {"message", post.message},
                                                              {"description", post.description}});
}

std::string FriendRequestDialog(std::string_view appId, std::string_view message, std::string_view title) {
    return WithQuery("https://www.facebook.com/dialog/apprequests",
                     {{"app_id", appId}, {"title", title}, {"message", message}});
}

std::string MailTo(const Email& email) {
    const std::string body = email.isHtml ? PlainText(email.body) : email.body;
    return WithQuery("mailto:" + Mailbox(email.recipients), {{"subject", email.subject}, {"body", body}});
}

} // namespace brisel::platform::share_address
