#pragma once

#include "zolt/levelEditor/controls/BaseGridTile.hpp"
#include "zolt/model/LevelEntry.hpp"

namespace zolt {

/// The cells that the editor draws on and the layers above them. It keeps a component's entry, art and cell
/// in step, for the tools and for the file reader alike.
class EditorGrid {
public:
    static constexpr int COLUMNS = 11;
    static constexpr int ROWS = 7;

    /// Builds the cells in the editor's art.
    explicit EditorGrid(platform::Sprite& content);
    EditorGrid(const EditorGrid&) = delete;
    EditorGrid& operator=(const EditorGrid&) = delete;

    /// Row by row.
    const brax::List<BaseGridTile*>& cells() const { return mCells; }
    /// The parent of the cells.
    platform::Sprite& baseLayer() const { return mContent.child<platform::Sprite>("baseLayer_mc"); }
    /// By one of the `Layers`.
    platform::Sprite& layer(int index) const;

    /// A new component, shown on its layer and held by its cell. Without `art`, the entry's own is made.
    Ref<GameComponent> place(const LevelEntry& entry, Ref<platform::MovieClip> art = nullptr);
    /// Gives it another entry, which may name another cell.
    void rewrite(const Ref<GameComponent>& component, const LevelEntry& entry);
    void remove(const Ref<GameComponent>& component);
    /// Undoes `remove`.
    void restore(const Ref<GameComponent>& component);
    void clear();

private:
    platform::Sprite& mContent;
    brax::List<BaseGridTile*> mCells;
};

} // namespace zolt
