/*
 * Loads small art libraries through a MovieLoader and checks its events, its content and the
 * classes that each CodeDomain then offers. The fixture writes Art.vmo and logs each event with
 * the number of children at that moment, so one list shows both order and timing. Loads finish
 * only when the host runs, which the load helper does before it returns the resulting domain.
 */
#include "platform/art/MovieLoader.hpp"

#include <gmock/gmock.h>

#include "platform/data/ClassBuilder.hpp"
#include "support/Art.hpp"
#include "support/TestRuntime.hpp"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Shares its name with a symbol in Art.vmo but is no MovieClip, so casting a new instance shows
// which of the two classes a domain found.
struct ProgramClass : Object {
    static void describe(ClassBuilder<ProgramClass>& type) { type.name("Contested"); }
};

class MovieLoaderTest : public tests::RuntimeTest {
protected:
    MovieLoaderTest() {
        Classes::add<ProgramClass>();
        folder.write("Art.vmo", tests::packArt(R"(<symbol name="Contested"/><symbol name="Cube"/>
            <symbol name="root"><clip name="spinner" frames="9"/></symbol>)"));
        LoaderInfo& info = loader->contentLoaderInfo();
        for (const auto type : {Event::OPEN, Event::INIT, Event::COMPLETE})
            info.addEventListener(type, this, [this](Event& event) {
                log.push_back(fmt::format("{} {}", event.type(), loader->numChildren()));
            });
        info.addEventListener(ErrorEvent::IO_ERROR, this,
                              [this](ErrorEvent& event) { log.push_back(event.text); });
    }

    const CodeDomain* load(const std::string& url, Ref<CodeDomain> domain = nullptr) {
        loader->load({url}, {std::move(domain)});
        host.runFor(0);
        return loader->contentLoaderInfo().codeDomain();
    }

    Ref<MovieLoader> loader = make<MovieLoader>();
    std::vector<std::string> log;
};

TEST_F(MovieLoaderTest, ShowsTheRootFromInitUntilItIsUnloaded) {
    load("Art.vmo");
    EXPECT_THAT(log, ElementsAre("open 0", "init 1", "complete 1"));
    // This extra reference keeps the clip alive after the unload, so that it can still be asked
    // whether it plays.
    const auto spinner = refTo(&loader->content()->child<MovieClip>("spinner"));
    loader->unloadAndStop();
    EXPECT_FALSE(spinner->isPlaying());
    EXPECT_EQ(loader->numChildren(), 0);
}

TEST_F(MovieLoaderTest, EachCodeDomainSeesItsOwnSetOfClasses) {
    const auto isArt = [](const CodeDomain* domain) {
        return domain->find("Contested")->newInstance().as<MovieClip>() != nullptr;
    };
    // A fresh domain finds the library's class, while a load without a domain finds the program's.
    // Neither adds Cube to the current domain.
    EXPECT_TRUE(isArt(load("Art.vmo", make<CodeDomain>())));
    EXPECT_FALSE(isArt(load("Art.vmo")));
    EXPECT_EQ(CodeDomain::current()->find("Cube"), nullptr);

    // Loading into the current domain does add Cube to it until the unload, yet the program's own
    // class still wins the shared name.
    EXPECT_FALSE(isArt(load("Art.vmo", CodeDomain::current())));
    EXPECT_NE(CodeDomain::current()->find("Cube"), nullptr);
    loader->unload();
    EXPECT_EQ(CodeDomain::current()->find("Cube"), nullptr);
}

TEST_F(MovieLoaderTest, ADamagedLibraryIsAnErrorAndAClosedLoadIsSilent) {
    loader->load({"Art.vmo"});
    // Closing before the host runs must leave the log empty, because the final check allows just
    // the one line from Bad.vmo.
    loader->close();
    host.runFor(0);
    folder.write("Bad.vmo", "ZVMO");
    EXPECT_EQ(load("Bad.vmo"), nullptr);
    EXPECT_THAT(log, ElementsAre(HasSubstr("Bad.vmo is damaged")));
}

} // namespace
