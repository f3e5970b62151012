#pragma once

#include "brax/Base.hpp"
#include "brax/IApplication.hpp"
#include "brax/ui/controls/ILoadProgressCtrl.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
class UncaughtErrorEvent;
}

namespace brax {

class AMFLoader;
class BulkLoader;
class Game;
class ILoadable;

/// The application object. Once it is on the stage it loads the file system image and the content, and
/// creates the game. A start-up that cannot get that far says why and ends the program.
///
/// An override of any of the steps calls its base.
class Program : public platform::Sprite, public IApplication {
public:
    // What lies in the program's folder.
    static constexpr const char* IMAGE_FILE = "VFS.kcz";
    static constexpr const char* METADATA_FILE = "SerialMetadata.kcz";
    static constexpr const char* BUILD_FILE = "build.txt";
    static constexpr const char* CONTENT_FOLDER = "content";

    /// The aliases of the built-in and engine classes that the image and the start-up files may hold.
    static void registerEngineTypes();

    /// Gets the progress and the errors of the start-up loads; may be null.
    virtual ILoadProgressCtrl* loaderUI() const { return nullptr; }
    /// The loader of the image while it loads.
    const Ref<AMFLoader>& vfsFile() const { return mVFSFile; }

    void dispose() override;

protected:
    /// Makes the game object for a program.
    using GameClass = Ref<Game> (*)(Program&);

    /// For `gameClass`: a game whose constructor takes a reference to its program.
    template <class GameType, class ProgramType = Program>
    static GameClass constructorOf() {
        return [](Program& self) -> Ref<Game> { return make<GameType>(static_cast<ProgramType&>(self)); };
    }

    void setUp() override;

    virtual GameClass gameClass() const = 0;
    /// The subfolder of the program's folder that holds the image, ending with "/".
    virtual std::string baseDir() const { return ""; }

    /// The engine's start-up. An override may call it later, but exactly once and on the stage.
    virtual void main();
    virtual void registerTypes() { registerEngineTypes(); }
    /// Adds the files that all load at once, after the libraries.
    virtual void addContent(BulkLoader& loader);
    /// Adds the code libraries, which load one after the other.
    virtual void addLibraries(BulkLoader& /*loader*/) {}
    virtual void initGame();

    Ref<Game> mGame;

private:
    void addedToStage();
    std::string baseUrl() const;
    void loadVFS();
    void vfsLoader_onError(const Error& error);
    void vfsLoader_onLoaded();
    void loadContent();
    void showProgress(ILoadable& load, double fraction) const;
    void rslLoader_onError(ILoadable& batch, const Error& error);
    void noteUncaughtError(const platform::UncaughtErrorEvent& event);
    void rslLoader_onLoaded();
    void startGame();
    /// Ends the start-up when a file of the content batch failed, unless it is one that may be absent.
    bool checkContent() const;
    void giveUp(std::string_view source, const std::exception& error) const;

    Ref<BulkLoader> mRslLoader;
    Ref<BulkLoader> mContentLoader;
    Ref<AMFLoader> mVFSFile;
    /// What went wrong while the content loaded: the likely cause if the game then cannot be made.
    std::vector<std::string> mLoadFailures;
};

} // namespace brax
