#pragma once

namespace brax {

/// Lets art name the engine's clips and controls as its class.
void registerArtClasses();

} // namespace brax
