#pragma once

/// Makes a class of static members refuse construction: the attempt fails to compile, with the given message.
#define STATIC_CLASS(Name, message) __attribute__((unavailable(message))) Name()
