// Text-file rules of the host: the line end written, and where the input ends.
//
// Files are opened in binary mode everywhere and these rules are applied by
// hand, so that a Linux build and a Windows build read and write the same
// bytes that the host's text mode would.
#ifndef LOSSLESS_HOST_H_
#define LOSSLESS_HOST_H_

namespace lossless {

#ifdef _WIN32
// Windows: lines end in CR LF, and the byte 0x1A ends the input.
inline constexpr char kLineEnd[] = "\r\n";
inline constexpr bool kCtrlZEndsInput = true;
#else
inline constexpr char kLineEnd[] = "\n";
inline constexpr bool kCtrlZEndsInput = false;
#endif

}  // namespace lossless

#endif  // LOSSLESS_HOST_H_
