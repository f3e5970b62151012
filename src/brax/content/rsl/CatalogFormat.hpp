#pragma once

namespace brax {

/// The XML namespace of every element of a code-library catalog.
inline constexpr const char* CATALOG_NAMESPACE = "urn:ostrel:kbl-catalog:9";

} // namespace brax
