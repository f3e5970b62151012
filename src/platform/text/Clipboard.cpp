/*
 * Copies and pastes through the connected functions, and through one string of the program's own
 * in place of either that is unset.
 */
#include "platform/text/Clipboard.hpp"

namespace platform {

namespace {

std::string sText;
Clipboard::Reader sReader;
Clipboard::Writer sWriter;

} // namespace

std::string Clipboard::text() {
    return sReader ? sReader() : sText;
}

void Clipboard::setText(const std::string& text) {
    if (sWriter)
        sWriter(text);
    else
        sText = text;
}

void Clipboard::connect(Reader reader, Writer writer) {
    // Text kept from before does not come back after a later disconnect.
    sText.clear();
    sReader = std::move(reader);
    sWriter = std::move(writer);
}

} // namespace platform
