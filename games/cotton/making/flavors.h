#pragma once

namespace kitchen::Whirlby {

/// The flavour whose stream of floss runs through all the colours, and the one that makes rainbow cotton.
inline constexpr int tuttiFruttiFlavor = 4, magicFlavor = 12;

} // namespace kitchen::Whirlby
