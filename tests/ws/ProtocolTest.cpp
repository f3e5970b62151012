/*
 * Checks how the configuration is read from XML and how a method description becomes an HTTP
 * request, without any server. A QTRVMethod holds the verb, a URL with :name places and the names
 * of its values; buildRequest matches values to names by position and fills URL, body and headers.
 */
#include <gmock/gmock.h>

#include "platform/data/Xml.hpp"
#include "ws/QTRVConfig.hpp"
#include "ws/QTRVMethod.hpp"

namespace ws {
namespace {

using platform::UrlRequestHeader;
using testing::ElementsAre;

TEST(Configuration, WhatIsMissingOrMisspeltIsOffOrEmpty) {
    const auto read = [](const std::string& content) {
        return QTRVConfig::fromXML(platform::Xml::parse("<any>" + content + "</any>"));
    };
    // Only the exact text "true" switches something on, so TRUE counts as off, and an element
    // inside an XML comment counts as missing.
    const QTRVConfig sparse =
        read("<enabled>TRUE</enabled><tracing>true</tracing><!-- <endpoint>a</endpoint> -->");
    EXPECT_FALSE(sparse.enabled);
    EXPECT_TRUE(sparse.tracing);
    EXPECT_EQ(sparse.endpoint, "");
    EXPECT_EQ(sparse.saveFormat, "1");
    // An empty element differs from a missing one: it gives "" and not the default "1".
    EXPECT_EQ(read("<saveFormat/>").saveFormat, "");
}

TEST(Protocol, APutIsAPostWithTheOverrideAndTheTokenStaysOutOfTheData) {
    // Two names but three values: the one after the last name is the token, which goes into a
    // header. The id fills its place in the URL and stays in the body too.
    const auto request =
        QTRVMethod::json("PUT", "https://h:81/save/:id", {"id", "text"})->buildRequest({5, "a", "key"});
    EXPECT_EQ(request.method + " " + request.url, "POST https://h:81/save/5");
    EXPECT_EQ(request.body, R"({"id":5,"text":"a"})");
    EXPECT_THAT(request.headers, ElementsAre(UrlRequestHeader{"Content-type", "application/json"},
                                             UrlRequestHeader{"X-HTTP-Method-Override", "PUT"},
                                             UrlRequestHeader{"X-CSRF-Token", "key"}));
}

TEST(Protocol, AValueCannotChangeThePathAndANullIsLeftOut) {
    const auto method = QTRVMethod::json("GET", "/user/:uid/save/:node_id", {"uid", "node_id"});
    // The colon is escaped as %3A, so the first value is not taken for the second place when that
    // is filled.
    EXPECT_EQ(method->buildRequest({":node_id", "../a b?c#"}).url, "/user/%3Anode_id/save/..%2Fa%20b%3Fc%23");

    // A null leaves its place in the URL as it stands and its name out of the body; a null token
    // adds no header.
    const auto request = method->buildRequest({nullptr, "167", nullptr});
    EXPECT_EQ(request.url, "/user/:uid/save/167");
    EXPECT_EQ(request.body, R"({"node_id":"167"})");
    EXPECT_EQ(request.headers.size(), 1u);
}

} // namespace
} // namespace ws
