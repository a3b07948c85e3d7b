#pragma once

/// Makes a class of static members refuse construction: the attempt fails to compile, with the given message.
#define STATIC_CLASS(Name, message) [[gnu::unavailable(message)]] Name()
