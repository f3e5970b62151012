/*
 * Drives file loading by URL, the file dialogs, the opening of web pages, form variables and
 * shader bytes against a simulated host. In the fixture, watch() hooks a listener to an event
 * source, which writes each event's type into mHeard. A test starts an operation and then calls
 * events(), which first checks that the list is still empty, lets the host run, and hands over
 * what was heard in order. The last two tests need no runtime and so do without the fixture.
 */
#include <gmock/gmock.h>

#include "platform/display/Shader.hpp"
#include "platform/io/FileDialog.hpp"
#include "platform/io/Files.hpp"
#include "platform/io/Url.hpp"
#include "support/Errors.hpp"
#include "support/TestRuntime.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Loading : public tests::RuntimeTest {
protected:
    void watch(EventDispatcher& source) {
        const auto note = [this](Event& event) { mHeard.emplace_back(event.type()); };
        for (const auto type : {Event::OPEN, Event::COMPLETE, Event::SELECT, Event::CANCEL})
            source.addEventListener(type, this, note);
        for (const auto type : {ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR})
            source.addEventListener(type, this, note);
        source.addEventListener(ProgressEvent::PROGRESS, this, note);
    }

    /// The events that the next turns bring. None may have come sooner.
    std::vector<std::string> events() {
        // Checked before the host runs, so an event dispatched inside load() or browse() itself
        // fails the test.
        EXPECT_THAT(mHeard, IsEmpty());
        host.runFor(0);
        // Leaves the list empty, so that the next call reports only what happened since this one.
        return std::exchange(mHeard, {});
    }

private:
    std::vector<std::string> mHeard;
};

TEST_F(Loading, AFileArrivesBetweenFramesByAnyFormOfItsUrl) {
    // The name holds a space, a percent sign and a question mark, which a URL treats specially.
    // The content is a three-byte UTF-8 mark and five letters, so bytesTotal() is 8 while text()
    // gives only "hello".
    const auto file = folder.write("data/50% off?.txt", "\xEF\xBB\xBFhello");
    const std::string programFolder = runtime.programUrl().substr(0, runtime.programUrl().rfind('/'));
    // The second form carries a query that must not become part of the file name. In the third, "%
    // o" is no valid escape and stays as it is, while "%3f" still turns into a question mark.
    for (const std::string& url :
         {fileUrl(file), programFolder + "/data/50%25 off%3F.txt?v=3", std::string("data/50% off%3f.txt")}) {
        UrlLoader loader;
        watch(loader);
        loader.load({url});
        EXPECT_EQ(loader.bytes(), "");
        EXPECT_THAT(events(), ElementsAre("open", "progress", "complete")) << url;
        EXPECT_EQ(loader.text(), "hello");
        EXPECT_EQ(loader.bytesTotal(), 8);
    }
}

TEST_F(Loading, WhatIsNoReadableFileFails) {
    folder.write("a.txt", "a");
    UrlLoader loader;
    watch(loader);
    // Because a.txt exists, a decoded zero byte that cut "a.txt%00.png" short would find it and
    // wrongly succeed. One loader serves all the cases, so a failure must leave it fit for the
    // next load.
    for (const char* url : {"missing.txt", "", ".", "/dev/zero", "a.txt%00.png", "file://elsewhere/a.txt"}) {
        loader.load({url});
        EXPECT_THAT(events(), ElementsAre("ioError")) << url;
    }
    // A scheme that may not be loaded is told apart from a file that cannot be read.
    loader.load({"ftp://example.org/a.txt"});
    EXPECT_THAT(events(), ElementsAre("securityError"));
}

TEST_F(Loading, ClosingOrDroppingALoaderEndsItsEvents) {
    folder.write("a.txt", "a");
    auto loader = make<UrlLoader>();
    watch(*loader);
    loader->load({"a.txt"});
    // Closed before the host has had a turn, so even "open" must stay away.
    loader->close();
    EXPECT_THAT(events(), IsEmpty());

    // The loader is released by a listener while it is still dispatching "open"; the events that
    // would follow must die with it.
    loader->addEventListener(Event::OPEN, this, [&] { loader.reset(); });
    loader->load({"a.txt"});
    EXPECT_THAT(events(), ElementsAre("open"));
}

TEST_F(Loading, TheOpenDialogReportsTheChoiceAndLoadsOnRequest) {
    auto dialog = make<FileDialog>();
    watch(*dialog);
    // No answer has been queued at the host, which counts as the user cancelling.
    dialog->browse({{"Levels", "*.zlv"}});
    EXPECT_THAT(events(), ElementsAre("cancel"));

    // The chosen path is a plain path and not a URL: "%41" in the name must not turn into "A".
    host.answerFileDialog(folder.write("why? 100%41.zlv", "level"));
    dialog->browse();
    EXPECT_THAT(events(), ElementsAre("select"));
    dialog->load();
    EXPECT_THAT(events(), ElementsAre("complete"));
    EXPECT_EQ(dialog->name(), "why? 100%41.zlv");
    EXPECT_EQ(dialog->text(), "level");

    dialog->addEventListener(Event::COMPLETE, this, [&] { dialog.reset(); });
    dialog->load();
    EXPECT_THAT(events(), ElementsAre("complete"));
}

TEST_F(Loading, ASaveOutlivesItsCallerAndItsFailureReachesTheUser) {
    const auto file = folder.write("mine.zlv", "old");
    // Saving has to write through the link. If the link itself were replaced, mine.zlv would still
    // read "old".
    std::filesystem::create_symlink(file, folder.path() / "link.zlv");
    host.answerFileDialog(folder.path() / "link.zlv");
    host.answerFileDialog(folder.path() / "no folder/mine.zlv");
    // Both dialogs are temporaries, gone from the test by the end of their statements, before the
    // host runs. Nobody listens to them, so the second failure can only surface among the errors
    // shown to the user.
    make<FileDialog>()->save("new", "Level_Name.zlv");
    make<FileDialog>()->save("lost", "Level_Name.zlv");
    host.runFor(0);
    EXPECT_EQ(readFile(file), "new");
    EXPECT_THAT(host.shownErrors(), ElementsAre(HasSubstr("no folder/mine.zlv")));
}

TEST_F(Loading, OnlyWebPagesAreOpened) {
    // "http:x" has a web scheme but no "//" and host, and the last one hides a line break.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "http:x", "https://a\nb"})
        EXPECT_THAT(tests::errorOf([&] { openWebPage(url); }), HasSubstr("not the address")) << url;
    // The scheme is matched without regard to case, and the address is handed on unchanged.
    EXPECT_TRUE(openWebPage("HTTPS://example.org/?a=1"));
    EXPECT_THAT(host.openedLinks(), ElementsAre("HTTPS://example.org/?a=1"));
}

TEST(FormVariables, AreDecodedReplacedAndEncoded) {
    // The empty part between the two "&" vanishes and "flag" gets an empty value. A "+" is read as
    // a space but written as "%20", and set() replaces "a" in its old place.
    UrlVariables variables("a=1&&name=Zo%C3%AB+B&flag");
    variables.set("a", "x&y=z");
    EXPECT_EQ(*variables.find("name"), "Zoë B");
    EXPECT_EQ(variables.toString(), "a=x%26y%3Dz&name=Zo%C3%AB%20B&flag=");
}

TEST(Shaders, RefuseBytesThatAreNoProgram) {
    // The program is 28 bytes long. Refused are no bytes at all, the first 24, and the full length
    // with a different first byte.
    const std::uint32_t words[] = {0x07230203, 0x10000, 0, 1, 0, 0x20011, 1};
    const std::string program(reinterpret_cast<const char*>(words), sizeof words);
    EXPECT_EQ(Shader(program).byteCode(), program);
    for (const std::string& bytes : {std::string(), program.substr(0, 24), "x" + program.substr(1)})
        EXPECT_THROW(Shader{bytes}, Error);
}

} // namespace
} // namespace platform
