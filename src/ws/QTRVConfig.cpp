/*
 * Reads the settings from the child elements of an XML document, and describes the same fields to
 * the class builder, so a new field needs an entry in both places.
 */
#include "ws/QTRVConfig.hpp"

#include "platform/data/ClassBuilder.hpp"
#include "platform/data/Xml.hpp"

namespace ws {

void QTRVConfig::describe(ClassBuilder<QTRVConfig>& type) {
    type.name("com.ostrel.ws::QTRVConfig");
    type.property("endpoint", &QTRVConfig::endpoint);
    type.property("enabled", &QTRVConfig::enabled);
    type.property("tracing", &QTRVConfig::tracing, {"optional"});
    type.property("gameId", &QTRVConfig::gameId);
    type.property("resetLink", &QTRVConfig::resetLink);
    type.property("registerLink", &QTRVConfig::registerLink);
    type.property("contactLink", &QTRVConfig::contactLink);
    type.property("saveFormat", &QTRVConfig::saveFormat, {"optional"});
}

QTRVConfig QTRVConfig::fromXML(const platform::Xml& xml) {
    QTRVConfig config;
    config.endpoint = xml.child("endpoint").text();
    // Only the exact text "true" switches it on; "True" or "1" leaves it off.
    config.enabled = xml.child("enabled").text() == "true";
    config.tracing = xml.child("tracing").text() == "true";
    config.gameId = xml.child("gameId").text();
    config.resetLink = xml.child("resetLink").text();
    config.registerLink = xml.child("registerLink").text();
    config.contactLink = xml.child("contactLink").text();
    // Assigned only when the element is present, so that the default "1" survives in a
    // configuration without it.
    if (const auto format = xml.child("saveFormat")) config.saveFormat = format.text();
    return config;
}

} // namespace ws
