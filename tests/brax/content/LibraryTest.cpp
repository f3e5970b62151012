/*
 * Tests visual libraries, the catalogs that list their classes, and the loader that treats a
 * folder holding both as one unit. Libraries are packed from a short symbol description, loaded
 * through the host and then asked for definitions by name. Which definitions a library finds
 * depends on its code domain and on what else is loaded at that moment, so the order of loading
 * and unloading matters in these tests. Catalogs connect script names with classes compiled into
 * the program.
 */
#include "brax/PackedFolderTest.hpp"
#include "brax/content/loaders/DisplayObjectLoader.hpp"
#include "brax/content/loaders/OXMLLoader.hpp"
#include "brax/content/loaders/TypeManifestLoader.hpp"
#include "brax/content/rsl/KblManifest.hpp"
#include "brax/content/rsl/RslLoader.hpp"
#include "brax/object/ObjectUtils.hpp"
#include "dist/Distribution.hpp"
#include "platform/core/ScopeExit.hpp"
#include "support/Art.hpp"

using namespace brax;
using platform::MovieClip;
using testing::ElementsAre;
using testing::HasSubstr;
using tests::errorOf;

namespace {

/// A class of the program that only a catalog registers.
class Gadget : public Object {
public:
    static void describe(ClassBuilder<Gadget>& type) { type.name("test.catalog::Gadget"); }
};

/// Another, outside any package.
class Knob : public Object {
public:
    static void describe(ClassBuilder<Knob>& type) { type.name("Knob"); }
};

// Element names vary on purpose of the tests below: a library is accepted under either tag, and
// the element between the scripts is skipped. Gadget is listed twice and Dial has no class in the
// program.
constexpr const char* CATALOG = R"(
    <catalog xmlns="urn:ostrel:kbl-catalog:9"><versions/><libraries>
      <library path="library.vmo"><script name="Dial"/><other/><script name="test/catalog/Gadget"/></library>
      <any path="more.vmo"><script name="test/catalog/Gadget"/><script name="Knob"/></any>
    </libraries></catalog>)";

class LibraryTest : public tests::PackedFolderTest {
protected:
    LibraryTest() { platform::Classes::add<Gadget, Knob>(); }

    // Returns the Vmo that the loader hands out before anything has arrived; its definitions
    // appear once the host has run. Each call overwrites Art.vmo, which works because the previous
    // load is already finished.
    Ref<Vmo> loadLibrary(std::string_view symbols, const ApplicationDomainMode* mode = nullptr) {
        folder.write("Art.vmo", tests::packArt(symbols));
        loaders.push_back(make<DisplayObjectLoader>("Art.vmo", mode));
        loaders.back()->load();
        const auto vmo = loaders.back()->data().as<Vmo>();
        EXPECT_FALSE(vmo->hasDefinition("Cube"));
        host.runFor(0);
        return vmo;
    }

    // Holds the loaders in the order of the loadLibrary() calls, so that a test can reach one by
    // index to unload it.
    std::vector<Ref<DisplayObjectLoader>> loaders;
};

} // namespace

TEST_F(LibraryTest, FindsASymbolByItsNameAndThenByThePrefixedName) {
    const auto vmo = loadLibrary(R"(<symbol name="Cube" frames="2"/><symbol name="Art.Cube" frames="3"/>
                                    <symbol name="Art.Lamp" frames="4"/>)");
    // The plain name is tried first, so Cube gives 2 frames although Art.Cube with 3 exists. Lamp
    // is found only with the prefix, which is why getDefinition("Lamp") fails further down.
    EXPECT_EQ(vmo->getInstance("Cube", "Art").as<MovieClip>()->totalFrames(), 2);
    EXPECT_EQ(vmo->getInstance("Lamp", "Art").as<MovieClip>()->totalFrames(), 4);
    EXPECT_NE(vmo->getInstance("Cube"), vmo->getInstance("Cube"));
    EXPECT_EQ(errorOf([&] { vmo->getDefinition("Lamp"); }),
              "The Vmo Art.vmo does not contain the definition: Lamp");
}

TEST_F(LibraryTest, TheCodeDomainDecidesWhoSeesWhom) {
    // Without a mode a library gets a domain below the program's own. It sees what is there, but
    // the program's domain does not see into it.
    const auto child = loadLibrary(R"(<symbol name="Mine"/>)");
    const auto isolated =
        loadLibrary(R"(<symbol name="Shared" frames="2"/>)", &ApplicationDomainMode::ISOLATED);
    const auto current =
        loadLibrary(R"(<symbol name="Shared" frames="3"/>)", &ApplicationDomainMode::CURRENT);
    const auto later = loadLibrary(R"(<symbol name="Shared" frames="4"/>)");

    EXPECT_TRUE(child->getInstance("test.catalog.Gadget").as<Gadget>());
    EXPECT_TRUE(current->hasDefinition("test.catalog.Gadget"));
    EXPECT_FALSE(isolated->hasDefinition("test.catalog.Gadget"));
    EXPECT_FALSE(current->hasDefinition("Mine"));
    const auto framesIn = [](const Ref<Vmo>& vmo) {
        return vmo->getInstance("Shared").as<MovieClip>()->totalFrames();
    };
    // The library loaded into the current domain supplies Shared to child, although child was
    // loaded earlier. It also wins over the later library's own symbol with 4 frames, as the upper
    // domain is asked first. The isolated library keeps its own 2.
    EXPECT_THAT((std::vector{framesIn(child), framesIn(isolated), framesIn(later)}), ElementsAre(3, 2, 3));

    // Index 2 is the library in the current domain. Unloading it takes Shared away from child,
    // which had merely borrowed it.
    loaders[2]->unload();
    EXPECT_FALSE(child->hasDefinition("Shared"));
    EXPECT_EQ(errorOf([&] { loaders[0]->setAppDomain(nullptr); }),
              "Assertion failed. Cannot set app domain to null");
}

TEST_F(LibraryTest, StopsTheClipsOnTheRootAndNoDeeper) {
    const auto vmo = loadLibrary(R"(<symbol name="root">
        <clip name="labelled" frames="9"><label name="stop" frame="5"/></clip>
        <clip name="plain" frames="9"><clip name="inner" frames="9"/></clip></symbol>)");
    stage.addChild(vmo);
    // Two frames take a running clip from 1 to 3. A clip directly on the root is held instead, at
    // its stop label if it has one (frame 5) and otherwise at frame 1, while inner runs on.
    host.runFrames(2);
    const auto frameOf = [&](const char* path) {
        return vmo->content()->child<MovieClip>(path).currentFrame();
    };
    EXPECT_THAT((std::vector{frameOf("labelled"), frameOf("plain"), frameOf("plain.inner")}),
                ElementsAre(5, 1, 3));

    // A clip placed on the root is an instance and not a definition. With the static search flag
    // set, getInstance() falls back to the children by name and returns that very clip instead of
    // a new one.
    EXPECT_FALSE(vmo->hasDefinition("plain"));
    const platform::ScopeExit restore([] { Vmo::sSearchStage = false; });
    Vmo::sSearchStage = true;
    EXPECT_EQ(vmo->getInstance("plain"), vmo->content()->getChildByName("plain"));

    // This reference keeps the clip alive beyond the unload, so that it can be seen to have
    // stopped.
    const auto inner = refTo(&vmo->content()->child<MovieClip>("plain.inner"));
    loaders[0]->unload();
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_EQ(vmo->numChildren(), 0);
}

TEST_F(LibraryTest, ADamagedLibraryIsALoadErrorThatNamesIt) {
    // Cut to 30 bytes the library cannot be opened. Unlike damaged XML, this is reported as an
    // error of the load itself and leaves no data.
    folder.write("Art.vmo", tests::packArt(R"(<symbol name="Cube"/>)").substr(0, 30));
    const auto loader = make<DisplayObjectLoader>("Art.vmo");
    loader->load();
    host.runFor(0);
    EXPECT_THAT(loader->lastError()->message(), HasSubstr("Art.vmo"));
    EXPECT_TRUE(loader->data().isNull());
}

TEST_F(LibraryTest, TheCatalogRegistersTheClassesThatTheProgramHas) {
    sources.write(tools::CATALOG_SOURCE, CATALOG);
    mount();
    file(tools::CATALOG_FILE)->load();
    host.runFor(0);
    // The path test/catalog/Gadget becomes test.catalog::Gadget, and a name without a package gets
    // a bare "::" in front. Dial is listed but matches no class, so it is passed over without
    // failing the load and its alias stays unknown.
    EXPECT_EQ(ObjectUtils::resolveAlias("test.catalog::Gadget"), classOf<Gadget>());
    EXPECT_EQ(ObjectUtils::resolveAlias("::Knob"), classOf<Knob>());
    EXPECT_THROW(ObjectUtils::resolveAlias("::Dial"), Error);

    std::vector<std::string> listed;
    for (const auto& library : file(tools::CATALOG_FILE)->data().as<KblManifest>()->libraries)
        for (const auto& script : library->scripts)
            listed.push_back(library->path + " " + script->qualifiedName());
    EXPECT_THAT(listed, ElementsAre("library.vmo ::Dial", "library.vmo test.catalog::Gadget",
                                    "more.vmo test.catalog::Gadget", "more.vmo ::Knob"));
}

TEST_F(LibraryTest, AFileThatIsNoCatalogLoadsAndThenFails) {
    // The second content decodes properly but is a text and no manifest. In both cases the
    // transfer succeeds and the error escapes while the host runs, so it is caught there and the
    // loader remains loaded.
    for (const std::string& bytes : {std::string("damaged"), AMFLoader::pack("a text")}) {
        folder.write("catalog.kcz", bytes);
        const auto loader = make<TypeManifestLoader>("catalog.kcz", true);
        loader->load();
        EXPECT_THAT(uncaughtErrorsOf([&] { host.runFor(0); }), ElementsAre(HasSubstr("catalog.kcz")));
        EXPECT_TRUE(loader->isLoaded());
    }
}

TEST_F(LibraryTest, AFolderLoadsAsOneAndCompletesAlsoAfterAnError) {
    const auto loader = make<RslLoader>(file("lib"));
    // The folder's contents are checked at each load() and not on construction, so the same loader
    // can be tried again as files are added.
    const auto errorOfLoad = [&] { return errorOf([&] { loader->load(); }); };
    VFS::setBaseUrl("");
    EXPECT_EQ(errorOfLoad(), "Assertion failed. VFS:/lib does not exist");
    folder.write("library.vmo", tests::packArt(R"(<symbol name="Cube"/>)"));
    file("lib/library.vmo")->createFile(1, make<DisplayObjectLoader>("library.vmo"));
    EXPECT_EQ(errorOfLoad(), "Assertion failed. VFS:/lib/catalog.xml does not exist");

    std::vector<std::string> events;
    loader->onError.addDelegate(this,
                                [&](ILoadable&, const Error& error) { events.push_back(error.what()); });
    loader->onLoaded.addDelegate(this, [&] { events.push_back("loaded"); });
    folder.write("catalog.xml", CATALOG);
    file("lib/catalog.xml")->createFile(1, make<OXMLLoader>("catalog.xml", classOf<KblManifest>()));
    loader->load();
    host.runFor(100);
    EXPECT_TRUE(loader->vmo()->hasDefinition("Cube"));
    EXPECT_EQ(loader->catalog()->libraries.count(), 2u);
    loader->unload();
    EXPECT_FALSE(loader->vmo() || file("lib/library.vmo")->isLoaded());

    // The new catalog points to a file that is not there. Its failure is reported first and
    // "loaded" still follows, so onLoaded alone does not mean success; lastError() tells the
    // difference until the next load() clears it.
    file("lib/catalog.kcz")->createFile(1, make<TypeManifestLoader>("missing.kcz", true));
    loader->load();
    host.runFor(100);
    EXPECT_THAT(events, ElementsAre("loaded", "Failed to load VFS:/lib/catalog.kcz", "loaded"));
    EXPECT_TRUE(loader->lastError());
    loader->unload();
    loader->load();
    EXPECT_FALSE(loader->lastError());
}
