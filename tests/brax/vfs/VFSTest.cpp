/*
 * Exercises the virtual file system from its path rules up to loading real files. The first group
 * needs no tree and checks how paths are resolved, validated and searched. The fixture then sets
 * up a fresh tree whose files point at texts in a temporary program folder, and the remaining
 * cases create, unlink, merge, write out, list and load its nodes through handles. Loading goes on
 * while the test host runs, so those cases call load(), let the host run and then compare the
 * recorded events.
 */
#include "brax/PackedFolderTest.hpp"
#include "brax/content/loaders/AMFLoader.hpp"
#include "brax/content/loaders/TextLoader.hpp"
#include "brax/util/AdvancedError.hpp"
#include "brax/vfs/VFSRoot.hpp"
#include "platform/data/ByteArray.hpp"
#include "platform/data/Regex.hpp"
#include "platform/data/Xml.hpp"
#include "platform/io/Url.hpp"

using namespace brax;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using tests::errorOf;

namespace {

// Reduces handles to their paths, keeping the order, so that a listing can be compared as plain
// text.
std::vector<std::string> pathsOf(const VirtualFile::Handles& handles) {
    return handles.map([](const auto& handle) { return handle->path(); }).iterator();
}

/// A tree whose files are texts in the program's folder.
class VFSTest : public tests::PackedFolderTest {
protected:
    // Creating the files also creates the directories a and a/b above them. The 800 is just the
    // declared size: no text exists in the folder until a test writes one, so a load before that
    // fails.
    VFSTest() {
        VFS::initialize(make<VFSRoot>(), platform::fileUrl(folder.path()) + "/");
        for (const char* path : {"a/one.txt", "a/b/two.txt", "top.tar.gz"})
            file(path)->createFile(800, make<TextLoader>(path));
    }

    // Writes each event of a handle into the shared list under the given name, which shows the
    // order of events across several handles. The name is copied into the delegates because they
    // run after this call has returned.
    void record(const Ref<VirtualFile>& handle, const std::string& name) {
        handle->onOpen.addDelegate(this, [=, this] { events.push_back(name + " open"); });
        handle->onLoaded.addDelegate(this, [=, this] { events.push_back(name + " loaded"); });
        handle->onProgress.addDelegate(
            this, [=, this](ILoadable&, double part) { events.push_back(fmt::format("{} {}", name, part)); });
        handle->onError.addDelegate(
            this, [=, this](ILoadable&, const Error& error) { events.push_back(name + " " + error.what()); });
    }

    std::vector<std::string> events;
};

// Wraps one node in a root of its own, as merging and writing take whole trees.
Ref<VFSRoot> treeWith(const Ref<VFSFile>& node) {
    const auto root = make<VFSRoot>();
    root->link(node);
    return root;
}

} // namespace

TEST(VFSPaths, ResolveHonoursPointsAndAbsolutePaths) {
    // A leading ".." takes a part off the base, and climbing past the root gives an empty path. A
    // path that is already absolute comes back untouched, with its double slash and its ".." still
    // in it.
    const char* cases[][3] = {{"VFS:", "content", "VFS:/content"},
                              {"VFS:/content/data", "../shared", "VFS:/content/shared"},
                              {"VFS://content/", "./x//", "VFS:/content/x"},
                              {"VFS:", "../..", ""},
                              {"VFS:/content", "VFS://a/../b", "VFS://a/../b"}};
    for (const auto& [base, rel, path] : cases) EXPECT_EQ(VFS::resolve(base, rel), path);
}

TEST(VFSPaths, OnlyARelativePathMayClimbAndOnlyAtItsStart) {
    // Steps upward are accepted at the start of a relative path, after an optional "./". After a
    // name or in an absolute path they are refused.
    for (const char* path : {"VFS:/content/data", "../x", "./../x", ""})
        EXPECT_TRUE(VFS::isValidPath(path)) << path;
    for (const char* path : {"content/../x", "VFS:/../x", "a:b", "a/VFS:", "a*", "a\\b", "a[1]"})
        EXPECT_FALSE(VFS::isValidPath(path)) << path;
}

TEST(VFSPaths, SearchExpressionsDescribeWholePaths) {
    // A star may stand for nothing, but a question mark needs at least one character: "a?c"
    // matches "abbc" and not "ac". A point is literal, and a comma separates choices just inside
    // braces. An unclosed brace is closed at the end and a stray closing one is dropped.
    // Expressions that cannot be compiled, including the very long ones, give a pattern without
    // matches instead of an error.
    const std::tuple<std::string, const char*, bool> cases[] = {{"Art*", "Art", true},
                                                                {"Art*", "Art.vmo", true},
                                                                {"Art*", "MyArt", false},
                                                                {"a?c", "ac", false},
                                                                {"a?c", "abbc", true},
                                                                {"a.c", "abc", false},
                                                                {"a", "A", false},
                                                                {"x{a,b}y", "xby", true},
                                                                {"x{a,b}y", "xa", false},
                                                                {"a,b", "a,b", true},
                                                                {"a+", "aaa", true},
                                                                {"x{a,b", "xb", true},
                                                                {"a}", "a", true},
                                                                {"a(", "a(", false},
                                                                {"a\xff", "a", false},
                                                                {std::string(100'000, '('), "", false},
                                                                {std::string(100'000, '{'), "a", false}};
    for (const auto& [expression, path, matches] : cases)
        EXPECT_EQ(VFS::parseSearchExpression(expression).test(path), matches) << expression.substr(0, 20);
}

TEST_F(VFSTest, FindsNodesByPath) {
    EXPECT_EQ(VFS::getFile("VFS://a//b/"), VFS::getFile("VFS:/a/b"));
    EXPECT_EQ(VFS::getFile("")->path(), "VFS:");
    // A file cannot have anything below it, so the path neither exists nor could be reached. The
    // new path further down does not exist either, but nothing stands in its way.
    EXPECT_FALSE(VFS::exists("VFS:/a/one.txt/x"));
    EXPECT_FALSE(VFS::isAccessible("VFS:/a/one.txt/x"));
    EXPECT_TRUE(VFS::isAccessible("VFS:/a/new/x"));
    EXPECT_EQ(errorOf([] { VFS::initialize(make<VFSRoot>()); }),
              "Assertion failed. Cannot reinitialize the VFS!");
}

TEST_F(VFSTest, CreatingLeavesAloneWhatIsThere) {
    // The text of the whole tree is kept here and compared at the end, so a change by any of the
    // calls between would show.
    const std::string before = VFS::dump();
    file("a/b")->createDirectory();
    // An existing file is left with its old size and loader, without an error.
    file("a/one.txt")->createFile(1, nullptr);
    // Asking for a directory below a file does nothing, while asking for a file there throws, as
    // shown further down.
    file("a/one.txt/below")->createDirectory();
    EXPECT_EQ(
        errorOf([] { file("a/one.txt")->createDirectory(); }),
        "Assertion failed. A Non Directory File already exists at the specified location: VFS:/a/one.txt");
    EXPECT_EQ(errorOf([] { file("a")->createFile(1, nullptr); }),
              "Assertion failed. A Directory already exists at the specified location: VFS:/a");
    EXPECT_THROW(file("a/one.txt/x")->createFile(1, nullptr), Error);
    EXPECT_EQ(VFS::dump(), before);
}

TEST_F(VFSTest, AnUnlinkedNodeStaysWithTheHandlesThatFoundIt) {
    const auto keeper = file("a/one.txt");
    // Asking for the size makes the handle find its node before the directory is unlinked.
    EXPECT_EQ(keeper->size(), 800);
    file("a")->unlink();
    // The root has no parent to be taken from, so this changes nothing.
    VFS::root()->unlink();
    EXPECT_EQ(VFS::dump(), "VFS:/\n   top.tar.gz    VFS:/top.tar.gz    TextLoader url:top.tar.gz");
    EXPECT_FALSE(keeper->exists());
    // Cut off from the root, the node knows no more than its own name.
    EXPECT_EQ(keeper->toString(), "one.txt");
}

TEST_F(VFSTest, MergingMovesNodesAndRefusesClashes) {
    const auto directory = make<VFSDir>("b");
    directory->link(make<VFSFile>("three"));
    // The directory b exists on both sides, so the two are joined and the incoming file follows
    // the one already there. The target of the next merge is missing and gets created.
    VFS::mergeFS(*treeWith(directory), "VFS:/a");
    VFS::mergeFS(*treeWith(make<VFSDir>("empty")), "VFS:/new");
    EXPECT_THAT(pathsOf(file("a/b")->contents()), ElementsAre("VFS:/a/b/two.txt", "VFS:/a/b/three"));
    EXPECT_EQ(file("new/empty")->toString(), "VFS:/new/empty");

    // A file may not take the place of a directory, nor a directory that of a file.
    EXPECT_EQ(errorOf([] { VFS::mergeFS(*treeWith(make<VFSFile>("a"))); }),
              "Cannot merge in file, one already exists at that location: a");
    EXPECT_EQ(errorOf([] { VFS::mergeFS(*treeWith(make<VFSDir>("top.tar.gz"))); }),
              "Cannot merge in director, a file aready exists at that location: top.tar.gz");
    EXPECT_THROW(VFS::mergeFS(*make<VFSRoot>(), "VFS:/top.tar.gz"), Error);
    // After disposal there is no tree left to merge into, which has its own error.
    VFS::dispose();
    EXPECT_EQ(errorOf([] { VFS::mergeFS(*make<VFSRoot>()); }),
              "Assertion failed. Cannot merge into uninitialized VFS!");
}

TEST_F(VFSTest, BothWrittenFormsHoldTheWholeTree) {
    ByteArray image;
    VFS::encode(image);
    // The encoded image is compressed and has to be unpacked before the object can be read.
    image.uncompress();
    const auto copy = image.readObject().as<VFSRoot>();
    // Comparing the dumps covers names, nesting and loaders; the size is checked separately below.
    EXPECT_EQ(copy->dump(), VFS::dump());
    EXPECT_EQ(copy->contents().getValue("top.tar.gz")->size, 800);
    EXPECT_THAT(VFS::serialize(platform::Xml::element("vfs")).toXMLString(), HasSubstr("a/b/two.txt"));
}

TEST_F(VFSTest, AnImageThatIsNoTreeIsRefused) {
    // Writes a tree and reads it straight back, returning the text of the error that reading
    // raises. The position must go back to 0 first, since writing leaves it at the end.
    const auto read = [](const Ref<VFSRoot>& root) {
        ByteArray image;
        image.writeObject(root);
        image.setPosition(0);
        return errorOf([&] { image.readObject(); });
    };
    const auto directory = make<VFSDir>("d");
    const auto root = treeWith(directory);

    const auto twice = make<VFSFile>("f");
    directory->link(twice);
    // The same node now hangs in two directories, which a tree does not allow.
    root->link(twice);
    EXPECT_THAT(read(root), HasSubstr("Cannot set"));
    // Removing the second link leaves the wrong name below as the one reason for refusal.
    root->unlink(*twice);

    // The directory still files the node under "f", so key and name no longer agree.
    twice->name = "not its key";
    EXPECT_THAT(read(root), HasSubstr("Cannot set"));
}

TEST_F(VFSTest, HandlesNameTheirParts) {
    const auto top = file("top.tar.gz");
    // The last point alone separates the extension, so the base name keeps ".tar". The parent of a
    // top-level node is the root, whose name is "VFS:".
    EXPECT_THAT((std::vector{top->name(), top->baseName(), top->extension(), top->parent()->name()}),
                ElementsAre("top.tar.gz", "top.tar", "gz", "VFS:"));
    EXPECT_THAT((std::vector{file("a")->baseName(), file("a")->extension(), file("a")->url()}),
                ElementsAre("a", "", ""));
}

TEST_F(VFSTest, ListingsAndSearchesGoDepthFirst) {
    const auto root = VFS::root();
    // A directory comes before its contents, and the contents before the next sibling, in the
    // order in which the nodes were created.
    EXPECT_THAT(pathsOf(root->descendants()),
                ElementsAre("VFS:/a", "VFS:/a/one.txt", "VFS:/a/b", "VFS:/a/b/two.txt", "VFS:/top.tar.gz"));
    EXPECT_THAT(pathsOf(root->descendantDirs()), ElementsAre("VFS:/a", "VFS:/a/b"));
    EXPECT_THAT(pathsOf(root->subFiles()), ElementsAre("VFS:/top.tar.gz"));
    EXPECT_THAT(pathsOf(root->subDirs()), ElementsAre("VFS:/a"));
    // A file has no contents, and a handle without a node finds nothing; both give an empty list
    // instead of an error.
    EXPECT_THAT(pathsOf(file("top.tar.gz")->contents()), IsEmpty());

    EXPECT_THAT(pathsOf(root->findByPath("*.txt")), ElementsAre("VFS:/a/one.txt", "VFS:/a/b/two.txt"));
    EXPECT_THAT(pathsOf(root->findByPath("*", true, false, true, true)), ElementsAre("VFS:/a/one.txt"));
    EXPECT_THAT(pathsOf(root->findByPath("*.txt", true, true, false)), IsEmpty());
    EXPECT_THAT(pathsOf(file("nothing")->findByPath("*")), IsEmpty());
}

TEST_F(VFSTest, HandlesRefuseWhatCannotBeLoadedOrRead) {
    // This file exists but has no loader, which gives the third of the three reasons to refuse a
    // load.
    file("bare")->createFile(0, nullptr);
    EXPECT_EQ(errorOf([] { file("x")->load(); }), "Assertion failed. File does not exist: VFS:/x");
    EXPECT_EQ(errorOf([] { file("a")->load(); }), "Assertion failed. Cannot load a directory directly");
    EXPECT_EQ(errorOf([] { file("bare")->load(); }), "Assertion failed. VFS:/bare Missing loader");
    EXPECT_EQ(errorOf([] { file("a/one.txt")->data(); }),
              "Assertion failed. File is not currently open: VFS:/a/one.txt");
}

TEST_F(VFSTest, HandlesOnOneFileShareItsTransferAndItsData) {
    folder.write("a/one.txt", "hello");
    const auto first = file("a/one.txt");
    const auto second = file("a/one.txt");
    record(first, "1");
    record(second, "2");
    first->load();
    second->load();
    // load() asks for the transfer, which does not open until the host runs.
    EXPECT_FALSE(first->isLoading());
    host.runFor(0);
    // Each event reaches both handles before the next one follows. In "1 1" the first number names
    // the handle and the second is the part loaded.
    EXPECT_THAT(events, ElementsAre("1 open", "2 open", "1 1", "2 1", "1 loaded", "2 loaded"));
    EXPECT_EQ(second->data(), "hello");
    // The total is the real length of "hello", not the declared size of 800.
    EXPECT_EQ(second->bytesTotal(), 5);

    events.clear();
    // The data is already there, so the handle reports it at once, without the host running and
    // without opening again.
    first->load();
    EXPECT_THAT(events, ElementsAre("1 loaded"));
    // The data belongs to the file, so unloading through one handle takes it from the other as
    // well.
    first->unload();
    EXPECT_THROW(second->data(), Error);
}

TEST_F(VFSTest, UnloadingBeforeTheTransferOpensEndsIt) {
    folder.write("a/one.txt", "hello");
    const auto handle = file("a/one.txt");
    record(handle, "1");
    handle->load();
    // The request is withdrawn before the host has run, so no event may arrive later, not even an
    // error.
    handle->unload();
    host.runFor(0);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(handle->isLoaded());
}

TEST_F(VFSTest, AFailedLoadNamesItsFileAndItsCauseAndCanBeRepeated) {
    const auto handle = file("a/one.txt");
    record(handle, "1");
    // No text has been written for this file yet, so the transfer fails once the host runs.
    handle->load();
    host.runFor(0);
    EXPECT_THAT(events, ElementsAre("1 Failed to load VFS:/a/one.txt"));
    // The outer error names the path in the tree, and its cause tells which real file was missing.
    EXPECT_THAT(as<const AdvancedError>(handle->lastError())->cause()->message(), HasSubstr("one.txt"));

    folder.write("a/one.txt", "here now");
    handle->load();
    // Starting again clears the old error at once, before the new transfer has had a chance to
    // succeed.
    EXPECT_FALSE(handle->lastError());
    host.runFor(0);
    EXPECT_EQ(handle->data(), "here now");
}
