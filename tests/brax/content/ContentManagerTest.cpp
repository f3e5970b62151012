/*
 * Checks how a content id is taken apart and turned into a file, a library, a class, an instance
 * or plain data. ContentID tests look at the text alone; the ContentManager tests look ids up in a
 * small packed folder of art, texts and a tone. mountAndLoad() makes the files ready for use,
 * whereas mount() by itself leaves them closed, which the streaming test needs. Errors are
 * compared by their text, since it tells at which step a lookup gave up.
 */
#include "brax/content/ContentManager.hpp"

#include <random>

#include "brax/PackedFolderTest.hpp"
#include "brax/content/ContentID.hpp"
#include "brax/content/Vmo.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/data/ClassBuilder.hpp"
#include "platform/display/MovieClip.hpp"
#include "support/Sounds.hpp"

using namespace brax;
using platform::Definition;
using platform::MovieClip;
using testing::StartsWith;
using tests::errorOf;

namespace {

class Box : public Object {
public:
    static void describe(ClassBuilder<Box>& type) { type.name("Crates::Box"); }
};

class ContentManagerTest : public tests::PackedFolderTest {
protected:
    ContentManagerTest() {
        platform::Classes::add<Box>();
        // "Art.Lamp" carries the name of its file as a prefix and "Cube" does not, so the two show
        // whether a lookup tries the prefix.
        writeArt("shared/Art", R"(<symbol name="Cube" frames="2"/><symbol name="Art.Lamp"/>)");
        sources.write("data/final.txt", "a,b");
        sources.write("data/odd name 100%.txt", "odd");
        sources.write("data/texts.so.xml",
                      R"(<data type="com.ostrel.brax.struct::List" itemType="String"><t>Hi</t></data>)");
        sources.write("audio/tone.wav", tests::toneFile(50));
    }

    static std::string errorFor(std::string_view id) {
        return errorOf([&] { ContentManager::getContent(id); });
    }
};

} // namespace

TEST(ContentID, ParsesBothGrammars) {
    // The parts are file, prefix, name and instance. Round brackets ask for an instance and square
    // ones for the class; with no name inside, the id means the file itself. In the form with
    // braces the name comes last, the prefix stays empty and a package before "::" is dropped.
    const char* cases[][2] = {{"shared/Art(TheCube)", "shared/Art|Art|TheCube|true"},
                              {"shared/Art.vmo[TheCube]", "shared/Art.vmo|Art|TheCube|false"},
                              {"ui/my-panel.v2(Box)", "ui/my-panel.v2|my_panel.v2|Box|true"},
                              {"shared/Art()", "shared/Art|Art||false"},
                              {"shared/Art[]", "shared/Art|Art||false"},
                              {"a/b.c[d", "a/b.c[d|b||false"},
                              {"a)b", "a)b|a)b||false"},
                              {"", "|||false"},
                              {"{pkg::shared/Art.vmo}a.b::Cube", "shared/Art.vmo||a.b::Cube|true"},
                              {"{shared/Art.vmo}", "shared/Art.vmo|||false"}};
    for (const auto& [text, parts] : cases) {
        const ContentID id = ContentID::parse(text);
        EXPECT_EQ(fmt::format("{}|{}|{}|{}", id.file, id.prefix, id.name, id.instance), parts);
    }
    for (const char* text : {"a(b", "a(b]c)", "a[b", "{a-b}c", "{a}b c"})
        EXPECT_EQ(errorOf([&] { ContentID::parse(text); }), "Assertion failed. Invalid content id") << text;
}

TEST_F(ContentManagerTest, GivesInstancesClassesLibrariesAndData) {
    mountAndLoad();
    // The last id shows that wildcards and ".." are resolved in the path before the name is looked
    // up.
    for (const char* id : {"shared/Art(Cube)", "{shared/Art.vmo}Cube", "data/../sh*/../shared/A*t(Cube)"})
        EXPECT_EQ(ContentManager::getContent<MovieClip>(id)->totalFrames(), 2) << id;
    // Round brackets build a new instance at each call. "Lamp" is found as "Art.Lamp" through the
    // prefix taken from the file name.
    EXPECT_NE(ContentManager::getContent("shared/Art(Lamp)"), ContentManager::getContent("shared/Art(Lamp)"));
    EXPECT_EQ(ContentManager::getContent<Definition>("shared/Art.vmo[Lamp]")->name(), "Art.Lamp");
    EXPECT_EQ(ContentManager::getContent<Vmo>("shared/Art()"),
              file("content/shared/Art.vmo")->data().as<Vmo>());
    EXPECT_EQ(ContentManager::getContent<std::string>("data/final"), "a,b");
    // The name need not be complete: its beginning is enough, here for "odd name 100%.txt". A
    // piece from the middle is not, as "shared/rt" shows below.
    EXPECT_EQ(ContentManager::getContent<std::string>("data/odd name"), "odd");
    EXPECT_EQ(ContentManager::getContent<List<std::string>>("data/texts").first(), "Hi");
    EXPECT_TRUE(ContentManager::getContent("shared").isNull());
    // Only the file part matters to getFile(), so a name that the library does not have does no
    // harm.
    EXPECT_EQ(ContentManager::getFile("shared/Art(Any)")->path(), "VFS:/content/shared/Art.vmo");
    EXPECT_FALSE(ContentManager::getFile("shared/rt"));
}

TEST_F(ContentManagerTest, SaysWhatIsWrongWithAnId) {
    mountAndLoad();
    EXPECT_EQ(errorFor("x/Y(Box)"), "Assertion failed. No matching file found for x/Y");
    // A closing bracket without an opening one belongs to the file name, so the search fails for a
    // file called "Art)".
    EXPECT_EQ(errorFor("shared/Art)"), "Assertion failed. No matching file found for shared/Art)");
    EXPECT_EQ(errorFor("(Box)"), "Assertion failed. File is not a content library");
    // The form with braces has no prefix to try, so the definition must be given in full as
    // "Art.Lamp".
    EXPECT_THAT(errorFor("{shared/Art.vmo}Lamp"), testing::EndsWith("does not contain the definition: Lamp"));
    EXPECT_EQ(errorOf([] { ContentManager::getContent<Vmo>("shared/Art(Cube)"); }),
              "The content shared/Art(Cube) is of the class MovieClip, not Vmo");
}

TEST_F(ContentManagerTest, HasContentTriesOnlyThePlainName) {
    mountAndLoad();
    EXPECT_TRUE(ContentManager::hasContent("data/final"));
    EXPECT_TRUE(ContentManager::hasContent("shared/Art(Cube)"));
    // getContent() does find this one through the prefix. A false from hasContent() therefore does
    // not mean that getContent() would fail, and a file that cannot be found throws instead of
    // giving false.
    EXPECT_FALSE(ContentManager::hasContent("shared/Art(Lamp)"));
    EXPECT_THROW(ContentManager::hasContent("data/none"), Error);
}

TEST_F(ContentManagerTest, OnlyASoundCanBeUsedWhileItStreams) {
    mount();
    EXPECT_EQ(errorFor("audio/tone"), "Assertion failed. File is not open");
    EXPECT_EQ(errorOf([] { ContentManager::hasContent("data/final"); }),
              "Assertion failed. File VFS:/content/data/final.txt is not loaded");
    // The second argument allows use before loading has ended. A sound can be played in that
    // state; a text cannot and is refused.
    EXPECT_TRUE(ContentManager::getContent("audio/tone", true).as<platform::Sound>());
    EXPECT_THROW(ContentManager::getContent("data/final", true), Error);
    // One turn of the host later the text is there, although the test never asks for a load
    // itself.
    host.runFor(0);
    EXPECT_EQ(ContentManager::getContent("data/final"), "a,b");
}

TEST_F(ContentManagerTest, MayFallBackOnTheProgramsOwnClasses) {
    mountAndLoad();
    ContentManager::sSearchCurrentDomain = true;
    // No file matches "x/Y", so the name is looked up among the program's classes. In the next id
    // the prefix "Crates" from the path completes "Box".
    EXPECT_TRUE(ContentManager::getContent<Box>("x/Y(Crates.Box)"));
    EXPECT_TRUE(ContentManager::getContent<Definition>("x/Crates[Box]")->newInstance().as<Box>());
    // Without a name there is no class to fall back on. Where the library exists but lacks the
    // name, the error is the library's own.
    EXPECT_THAT(errorFor("x/Crates"), StartsWith("Assertion failed. No matching file"));
    EXPECT_THAT(errorFor("shared/Art(Box)"), StartsWith("The Vmo"));
}

TEST_F(ContentManagerTest, AnIdOfAnyLengthOrFormEndsInAKnownError) {
    mountAndLoad();
    const char* pieces[] = {"shared", "Art", "Cube", "VFS:", "/",  ".", "..", "(", ")",  "[",  "]",
                            "{",      "}",   "*",    "?",    "\\", "|", "+",  ",", "::", "\n", "\xff"};
    // The fixed seed gives the same ids in each run, so a failure can be repeated.
    std::mt19937 random(4);
    std::vector<std::string> ids(3000);
    for (std::string& id : ids)
        for (auto count = random() % 8; count > 0; --count) id += pieces[random() % std::size(pieces)];
    // Besides the short mixtures, each piece is repeated to 50,000 characters, which would show a
    // parser or matcher whose depth grows with the id.
    for (const char* piece : pieces) {
        std::string& id = ids.emplace_back("shared/");
        while (id.size() < 50'000) id += piece;
    }
    for (const std::string& id : ids)
        ASSERT_THAT(errorFor(id),
                    testing::AnyOf("(no error)", StartsWith("Assertion failed. "), StartsWith("The Vmo ")))
            << id.substr(0, 40);
}
