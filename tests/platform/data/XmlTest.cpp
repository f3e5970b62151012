/*
 * Parses, builds and prints XML, and checks namespaces, white space, line numbers and the wording
 * of errors. One document serves both as the model of a good parse, also after being printed and
 * parsed again, and as the source of damaged copies. Refused documents must fail with a text that
 * says what is wrong and, in several cases, on which line.
 */
#include "platform/data/Xml.hpp"

#include <gmock/gmock.h>

#include "support/Bytes.hpp"
#include "support/Errors.hpp"

namespace platform {
namespace {

// The root's default namespace also covers the plain item elements, but not the unprefixed id
// attribute. The empty xmlns on <plain> switches it off for that element and the one inside.
const std::string DOCUMENT = R"(<?xml version="1.0"?>
<!-- a comment -->
<root xmlns="urn:a" xmlns:b="urn:b" id="1" b:id="2">
  <item>
    one &amp; t&#119;&#x6F;
  </item>
  <b:item><![CDATA[ <raw> ]]></b:item>
  <plain xmlns=""><inner/></plain>
  <item/>
</root>)";

TEST(XmlTest, ResolvesNamespacesTrimsTextAndKnowsLines) {
    // The second round shows that printing loses nothing.
    for (const Xml& root : {Xml::parse(DOCUMENT), Xml::parse(Xml::parse(DOCUMENT).toXMLString())}) {
        // The two items, the b:item and <plain>; the white space between them does not count as
        // children.
        EXPECT_EQ(root.children().size(), 4U);
        EXPECT_EQ(root.attribute("id").text(), "1");
        EXPECT_EQ(root.attribute("id", "urn:b").text(), "2");
        EXPECT_EQ(root.elements("item", "urn:a").size(), 2U);
        // The line breaks and indentation around the text are trimmed, and the two character
        // references spell the end of "two".
        EXPECT_EQ(root.child("item", "urn:a").text(), "one & two");
        EXPECT_TRUE(root.child("plain").child("inner"));
        // A lookup that finds nothing gives a result that tests false, so lookups can be chained
        // without a check at each step.
        EXPECT_FALSE(root.child("item").child("deeper"));
    }
    const Xml raw = Xml::parse(DOCUMENT).child("item", "urn:b");
    // Spaces inside CDATA are kept, unlike those around ordinary text.
    EXPECT_EQ(raw.text(), " <raw> ");
    EXPECT_EQ(raw.line(), 7);
}

TEST(XmlTest, PrintsEscapedTextAndDeclaresTheNamespacesItNeeds) {
    Xml root = Xml::element("a", {"p", "urn:p"});
    root.setAttribute("k", "old");
    // Setting the same attribute again replaces its value; a second copy would make the document
    // malformed.
    root.setAttribute("k", "\"<");
    // The prefix p already stands for urn:p on this element, so the printer has to make up
    // another, ns1, for urn:other.
    root.setAttribute("n", "1", {"p", "urn:other"});
    // appendChild returns the new child, so the text goes into <b> and not into the root.
    root.appendChild(Xml::element("b", {"p", "urn:p"})).appendText("x<y");
    EXPECT_EQ(root.toXMLString(),
              "<p:a xmlns:p=\"urn:p\" k=\"&quot;&lt;\" xmlns:ns1=\"urn:other\" ns1:n=\"1\">\n"
              "  <p:b>x&lt;y</p:b>\n</p:a>");
}

TEST(XmlTest, RefusesBadDocumentsNamingTheLine) {
    std::string deep;
    // Well-formed apart from its depth, so only a limit on nesting can refuse it.
    for (int i = 0; i < 50'000; ++i) deep += "<a>";
    for (int i = 0; i < 50'000; ++i) deep += "</a>";
    const std::pair<std::string, const char*> cases[] = {
        {"", "no root element"},
        {"<a>\n<b>\n</a>", "line 3"},
        {"<a/><b/>", "outside the root"},
        {"words", "outside the root"},
        {"<a x='1' x='2'/>", "x is given twice"},
        {"<a>\n<p:b/></a>", "line 2: the prefix p is not declared"},
        {"<!DOCTYPE a [<!ENTITY x 'ha'><!ENTITY y '&x;&x;'>]><a>&y;</a>", "entities are not allowed"},
        {"<a>\n<b>&nbsp;</b></a>", "line 2: an \"&\" that begins no known reference"},
        {"<a url='x?a=1&b=2'/>", "no known reference"},
        {"<a>cut&#0;off</a>", "no known reference"},
        {"<a>&#xD800;</a>", "no known reference"},
        {"<a x='<'/>", "a stray \"<\""},
        {"<a>]]></a>", "a stray \"]]>\""},
        {"<a><!-- -- --></a>", "inside a comment"},
        {"<a/><?xml version='1.0'?>", "does not come first"},
        {"<a:b:c xmlns:a='urn:a'/>", "a malformed name"},
        {"<a>\n\x01</a>", "line 2: a control character"},
        {"<a>caf\xE9</a>", "not UTF-8"},
        {deep, "too deeply"},
    };
    for (const auto& [text, error] : cases)
        EXPECT_THAT(tests::errorOf([&] { Xml::parse(text); }), testing::HasSubstr(error));
    EXPECT_GT(
        tests::readMutations(DOCUMENT, 3000, [](auto& text) { Xml::parse(text).toXMLString(); }).refused,
        1000);
}

} // namespace
} // namespace platform
