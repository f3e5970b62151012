/*
 * Tests the content loaders from request to decoded data. A test writes bytes into a folder, calls
 * load() and then runs the host, since the transfer makes no progress before that; delegates
 * record what happens on the way. Decoding is a separate, later step, done when data() is first
 * read, so damaged content can be loaded and still fail to decode. Some tests change static
 * members of FileLoader, which outlive a loader and have to be put back before the test ends.
 */
#include "brax/PackedFolderTest.hpp"
#include "brax/content/BulkLoader.hpp"
#include "brax/content/loaders/AMFLoader.hpp"
#include "brax/content/loaders/DisplayObjectLoader.hpp"
#include "brax/content/loaders/OXMLLoader.hpp"
#include "brax/content/loaders/PBLoader.hpp"
#include "brax/content/loaders/SoundBankLoader.hpp"
#include "brax/content/loaders/SoundLoader.hpp"
#include "brax/content/loaders/TextLoader.hpp"
#include "brax/content/loaders/XMLLoader.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "platform/core/ScopeExit.hpp"
#include "platform/data/Xml.hpp"

using namespace brax;
using testing::ElementsAre;
using testing::HasSubstr;
using tests::errorOf;

namespace {

class FileLoaderTest : public tests::PackedFolderTest {
protected:
    // Each call writes to the same path, so a loader must hold its bytes before the next call
    // replaces them. Running the host here finishes the transfer, while decoding is left to the
    // caller's first data().
    template <class Loader, class... Settings>
    Ref<Loader> loaded(std::string_view bytes, Settings... settings) {
        folder.write("file", bytes);
        const auto loader = make<Loader>("file", settings...);
        loader->load();
        host.runFor(0);
        EXPECT_TRUE(loader->isLoaded());
        return loader;
    }
};

} // namespace

TEST_F(FileLoaderTest, GoesFromIdleThroughOpenToLoadedAndBack) {
    // The three bytes before the text are a UTF-8 byte order mark. It is dropped from data() but
    // counted in bytesLoaded(), hence 3 + 4 = 7.
    folder.write("a.txt", "\xEF\xBB\xBFtext");
    const auto loader = make<TextLoader>("a.txt");
    std::vector<std::string> states;
    const auto note = [&] {
        states.push_back(
            fmt::format("{:d}{:d}{:d}", loader->isLoading(), loader->isOpen(), loader->isLoaded()));
    };
    loader->onOpen.addDelegate(this, note);
    loader->onLoaded.addDelegate(this, note);

    loader->load();
    // Unloading before the host runs cancels the request. Neither delegate fires for it, so the
    // first "000" comes from the direct note() below.
    loader->unload();
    host.runFor(0);
    note();
    loader->load();
    note();
    EXPECT_TRUE(loader->data().isNull());
    host.runFor(0);
    EXPECT_EQ(loader->data(), "text");
    loader->unload();
    note();
    EXPECT_THAT(states, ElementsAre("000", "100", "110", "011", "000"));
    EXPECT_EQ(loader->bytesLoaded(), 7);

    loader->dispose();
    EXPECT_EQ(errorOf([&] { loader->dispose(); }), "Tried to dispose twice.");
}

TEST_F(FileLoaderTest, ATransferErrorGoesToTheLoaderUnlessTheClassWideHookTakesIt) {
    for (const char* url : {"missing.txt", "ftp://example.org/a.txt"}) {
        const auto loader = make<TextLoader>(url);
        int own = 0;
        int hooked = 0;
        loader->onError.addDelegate(this, [&] { ++own; });
        // While the class-wide hook has a delegate, the error goes there: own stays 0 and the
        // loader keeps no lastError(). The second load, made without the hook, raises own, which
        // gives {1, 1}.
        FileLoader::onAnyError.addDelegate(this, [&] { ++hooked; });
        loader->load();
        host.runFor(0);
        EXPECT_FALSE(loader->lastError());

        // The hook is shared by all loaders and its delegate refers to a local of this pass, so it
        // must go before the pass ends.
        FileLoader::onAnyError.removeDelegate(this);
        loader->load();
        host.runFor(0);
        EXPECT_THAT((std::vector{own, hooked}), ElementsAre(1, 1));
        EXPECT_THAT(loader->lastError()->message(), HasSubstr(url));
        EXPECT_FALSE(loader->isLoading());
    }
}

TEST_F(FileLoaderTest, ALoadAddedAgainAfterAFailureIsNotCountedFailedWhileItRuns) {
    const auto loader = make<TextLoader>("late.txt");
    const auto batch = make<BulkLoader>();
    int failures = 0;
    batch->onError.addDelegate(this, [&] { ++failures; });
    batch->add(loader);
    batch->load();
    host.runFor(100);
    ASSERT_EQ(failures, 1);

    folder.write("late.txt", "here now");
    // Adding the loader again has to clear its old error. Otherwise the batch would see that error
    // while the new transfer is still running and count a second failure.
    batch->add(loader);
    batch->load();
    EXPECT_TRUE(loader->isLoading());
    EXPECT_FALSE(loader->lastError());
    batch->load();
    host.runFor(100);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(batch->isLoaded());
    EXPECT_EQ(loader->data(), "here now");
}

TEST_F(FileLoaderTest, ASubscriberMayDropTheLoaderAtAnyEvent) {
    folder.write("a.txt", "text");
    auto loader = make<TextLoader>("a.txt");
    // The exchange empties the outer variable before dispose() runs, so the loader loses this
    // reference in the middle of its own event. It must survive until the event returns and must
    // not go on to onLoaded.
    loader->onOpen.addDelegate(this, [&] { std::exchange(loader, nullptr)->dispose(); });
    loader->onLoaded.addDelegate(this, [] { FAIL(); });
    loader->load();
    host.runFor(0);
    EXPECT_FALSE(loader);
}

TEST_F(FileLoaderTest, ExtraParametersJoinTheQuery) {
    const platform::ScopeExit restore([] { FileLoader::sExtraParams.reset(); });
    FileLoader::sExtraParams = {{"b", "new"}, {"c", "3"}};
    // The query ends at the second question mark. An extra parameter replaces one of the same name
    // in place, so b=2 becomes b=new, and c is appended.
    const TextLoader loader("a.txt?a=1&b=2?ignored=1");
    EXPECT_EQ(loader.toString(), "TextLoader url:a.txt");
    EXPECT_EQ(loader.request().variables.toString(), "a=1&b=new&c=3");
}

TEST_F(FileLoaderTest, DecodesOnceOnTheFirstRead) {
    EXPECT_EQ(errorOf([] { XMLLoader("a").data(); }), "Assertion failed. Not loaded yet");

    const auto xml = loaded<XMLLoader>("<a b='c'/>");
    xml->removeListeners();
    EXPECT_EQ(xml->data().to<platform::Xml>().attribute("b").text(), "c");
    EXPECT_EQ(xml->data(), xml->data());
    xml->removeListeners();

    // The value ends after the first byte. The text behind it must not disturb decoding, and a
    // decoded false must hold on the second read as well.
    ByteArray withTail(std::string("\x02 and more"));
    withTail.compress();
    const auto packed = loaded<AMFLoader>(withTail.str(), true);
    EXPECT_EQ(packed->data(), false);
    EXPECT_EQ(packed->data(), false);
    EXPECT_EQ(loaded<AMFLoader>("\x01\x01", false, 0u)->data(), true);

    EXPECT_EQ(loaded<OXMLLoader>("<a>12</a>", classOf<int>())->data(), 12);
    // A type attribute in the document wins over the class given to the loader, so the same 12
    // comes back as a string.
    EXPECT_EQ(loaded<OXMLLoader>("<a type='String'>12</a>", classOf<int>())->data(), "12");
}

TEST_F(FileLoaderTest, DamagedBytesLoadButEveryReadFailsNamingTheFile) {
    // Damage shows up when decoding, not when loading. A failed read must not leave a half-decoded
    // value behind: the second read fails like the first, and the loader still counts as loaded.
    const Ref<FileLoader> loaders[] = {loaded<XMLLoader>("<a>"), loaded<OXMLLoader>("<a type='no::Such'/>"),
                                       loaded<AMFLoader>("\x02", true), loaded<PBLoader>("no shader")};
    for (const auto& loader : loaders) {
        for (int read = 0; read < 2; ++read)
            EXPECT_THAT(errorOf([&] { loader->data(); }), testing::StartsWith("Cannot decode file: "));
        EXPECT_TRUE(loader->isLoaded());
    }
}

TEST_F(FileLoaderTest, SettingsSurviveCloningAndTheImage) {
    // Both ways of copying are called through a member pointer on a temporary, so the copy has to
    // carry the settings by itself once the original is gone. Formats and domain modes are
    // compared by address.
    for (const auto copy : {&ManagedObject::clone, &ManagedObject::cloneDeep}) {
        const auto amf = as<AMFLoader>((AMFLoader("a", true, 0).*copy)());
        EXPECT_TRUE(amf->url() == "a" && amf->compressed && amf->encoding == 0);
        const auto sound = as<SoundLoader>((SoundLoader("b", 250, &SoundFormat::OTHER).*copy)());
        EXPECT_TRUE(sound->bufferTime == 250 && sound->format == &SoundFormat::OTHER);
        const auto movie = as<DisplayObjectLoader>(
            (DisplayObjectLoader("c", &ApplicationDomainMode::ISOLATED, &SecurityDomainMode::CURRENT).*
             copy)());
        EXPECT_EQ(movie->appDomain(), &ApplicationDomainMode::ISOLATED);
        EXPECT_EQ(movie->securityDomain(), &SecurityDomainMode::CURRENT);
    }
    EXPECT_FALSE(as<SoundBankLoader>(SoundBankLoader("d", false).cloneDeep())->autoRegister);
}
