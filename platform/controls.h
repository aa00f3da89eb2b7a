// Plain models of the window controls. They hold every piece of state a control shows
// and tell their observers when it changes; the Qt front end renders them and the
// headless front end reads them. No Qt here.
#pragma once

#include "platform/trimmed_counts.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ui {

using Twips = double;

class Window;

// The events a user raises on a control. A window connects its handler for one under
// "<control>_<event>" ("CatList_Click", "Toolbar1_ButtonClick"; "Form_Load" for its form).
enum class Event {
    Click,
    DblClick,
    KeyDown,
    KeyPress,
    MouseDown,
    MouseMove,
    Change,
    ButtonClick,
    Load,
    Unload,
    Resize,
    ItemCheck
};
const char *eventName(Event e);

// What comes with an event: a key code, character or mouse button (1 left, 2 right), or
// a toolbar button's key. A handler that has no command for it yet clears `handled`.
struct EventArgs {
    int code = 0;
    std::string key;
    bool handled = true;
};

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
};

// Observers of a control; each is called after a change.
template <typename... Args> class Signal {
  public:
    using Slot = std::function<void(Args...)>;
    void connect(Slot s) { slots_.push_back(std::move(s)); }
    void emit(Args... args) const {
        for (const auto &s : slots_)
            s(args...);
    }

  private:
    std::vector<Slot> slots_;
};

class Control {
  public:
    explicit Control(std::string name) : name_(std::move(name)) {}
    virtual ~Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const std::string &name() const { return name_; }

    // The window the control belongs to, and the frame it stands in (none for a control
    // placed on the window itself): a control is shown only while its frame is.
    Window *window() const { return window_; }
    Control *container() const { return container_; }

    // Raises an event the user made on this control: its window runs the handler it
    // connected for it inside its guard. False when none is connected or it has no command.
    bool raise(Event e, EventArgs args = {});
    bool raise(Event e, int code) { return raise(e, EventArgs{code, {}, true}); }
    // Whether the window has a handler for the event.
    bool handles(Event e) const;

    bool visible() const { return visible_; }
    void setVisible(bool v) { set(visible_, v); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { set(enabled_, v); }

    // Controls without a tool tip (frames, hidden helpers) keep hasToolTip false.
    bool hasToolTip() const { return hasToolTip_; }
    const std::string &toolTip() const { return toolTip_; }
    void setToolTip(std::string t) {
        hasToolTip_ = true;
        set(toolTip_, std::move(t));
    }

    // What a screen reader calls a control that shows no caption of its own (a list, a
    // text box, a picture button); empty where the caption it shows names it.
    const std::string &accessibleName() const { return accessibleName_; }
    void setAccessibleName(std::string n) { set(accessibleName_, std::move(n)); }

    bool hasFont() const { return hasFont_; }
    const Font &font() const { return font_; }
    void setFont(Font f) {
        hasFont_ = true;
        font_ = std::move(f);
        changed.emit();
    }
    void setBold(bool b) {
        if (!hasFont_) return;
        font_.bold = b;
        changed.emit();
    }

    // Text and background colours as colour numbers (red in the lowest byte), for the
    // controls that show colours of their own (a sample label).
    bool hasColours() const { return hasColours_; }
    long foreColor() const { return foreColor_; }
    long backColor() const { return backColor_; }
    void setForeColor(long c) {
        hasColours_ = true;
        set(foreColor_, c);
    }
    void setBackColor(long c) {
        hasColours_ = true;
        set(backColor_, c);
    }

    Twips left() const { return left_; }
    Twips top() const { return top_; }
    Twips width() const { return width_; }
    Twips height() const { return height_; }
    void setLeft(Twips v) { set(left_, v); }
    void setTop(Twips v) { set(top_, v); }
    void setWidth(Twips v) { set(width_, v); }
    void setHeight(Twips v) { set(height_, v); }
    void setBounds(Twips l, Twips t, Twips w, Twips h) {
        left_ = l;
        top_ = t;
        width_ = w;
        height_ = h;
        changed.emit();
    }

    Signal<> changed;

  protected:
    template <typename T> void set(T &field, T value) {
        if (field == value) return;
        field = std::move(value);
        changed.emit();
    }

  private:
    friend class Window;
    std::string name_;
    Window *window_ = nullptr;
    Control *container_ = nullptr;
    bool visible_ = true;
    bool enabled_ = true;
    bool hasToolTip_ = false;
    std::string toolTip_;
    std::string accessibleName_;
    bool hasFont_ = false;
    Font font_;
    bool hasColours_ = false;
    long foreColor_ = 0;
    long backColor_ = 0xFFFFFF;
    Twips left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

class TextBox : public Control {
  public:
    using Control::Control;
    const std::string &text() const { return text_; }
    void setText(std::string t) { set(text_, std::move(t)); }
    // Longest text the user may type; 0 for no limit.
    std::size_t maxLength = 0;
    bool multiLine = false;

  private:
    std::string text_;
};

// Labels, frames and buttons: a caption and nothing else of their own.
class Captioned : public Control {
  public:
    using Control::Control;
    const std::string &caption() const { return caption_; }
    void setCaption(std::string c) { set(caption_, std::move(c)); }

  private:
    std::string caption_;
};
using Label = Captioned;
using Frame = Captioned;
using Button = Captioned;

// A check box: its caption and whether it is checked. A click toggles it, then raises
// the click event.
class CheckBox : public Captioned {
  public:
    using Captioned::Captioned;
    bool checked() const { return checked_; }
    void setChecked(bool c) { set(checked_, c); }

  private:
    bool checked_ = false;
};

// A picture display: the path of the picture it shows, empty when it shows none.
class Picture : public Control {
  public:
    using Control::Control;
    const std::string &picture() const { return picture_; }
    void setPicture(std::string path) { set(picture_, std::move(path)); }

  private:
    std::string picture_;
};

// A list box. A sorted one keeps entries in case-insensitive order as they are added;
// an explicit insert stays where it was put. With checkBoxes, each entry has a tick.
class ListBox : public Control {
  public:
    struct Entry {
        std::string text;
        bool ticked = false;
    };
    enum class Change { Reset, Inserted, Removed, Ticked, Current };
    // Entries by their text with surrounding spaces removed, and how many have each.

    ListBox(std::string name, bool sorted, bool checkBoxes = false)
        : Control(std::move(name)), sorted_(sorted), checkBoxes_(checkBoxes) {}

    bool sorted() const { return sorted_; }
    bool checkBoxes() const { return checkBoxes_; }
    int count() const { return shown_ ? shownCount_ : static_cast<int>(entries_.size()); }
    const std::string &text(int i) const {
        return shown_ ? shownText(i) : entries_.at(static_cast<std::size_t>(i)).text;
    }
    bool ticked(int i) const;
    // The entries the list holds itself: none while it shows entries held elsewhere.
    const std::vector<Entry> &entries() const { return entries_; }

    // Shows `count` entries held elsewhere (a search's results), in that order, each text
    // asked of `textOf` only when read: filling the list costs nothing per entry, however
    // many there are. Any other change of the list first takes them in as its own; clear()
    // ends it. Entries shown so are never ticked and never sorted again.
    void showEntries(int count, std::function<const std::string &(int)> textOf);

    // The current (highlighted) entry, -1 when none.
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    // Text of the current entry, "" when none.
    std::string currentText() const;

    // Adds at the sorted place (after equal entries) or at the end; returns the index.
    int addItem(std::string text, bool ticked = false);
    // Where addItem would put an entry of this text now.
    int placeFor(std::string_view text) const;
    // Adds many at once, each where addItem would put it: into an empty sorted list this
    // sorts once instead of inserting, and into a filled one it moves the entries there
    // once instead of once for each added.
    void addItems(std::vector<Entry> entries);
    // Entries made ready to fill a list: their duplicate test's table built and their
    // order checked. Made by prepareFilling, which touches no list, so on any thread.
    struct Filling {
        std::vector<Entry> entries;
        TrimmedCounts counts;
        bool inOrder = true;
    };
    static Filling prepareFilling(std::vector<Entry> entries);
    // addItems with the work prepareFilling did already: an empty list takes the entries
    // and their table as they are.
    void addItems(Filling filling);
    // Whether a sorted list's entries stand in their order: not after an explicit insert
    // out of it, until the list is filled again. Always for a list that is not sorted.
    bool inOrder() const { return !sorted_ || inOrder_; }
    void insertItem(int index, std::string text, bool ticked = false);
    void removeItem(int index);
    // Puts `with` in the place of the `count` entries from `first`, where insertItem would
    // put them, in one move of the entries after them; reported as the removals and
    // insertions it stands for, or as a reset when they are many.
    void replaceRange(int first, int count, std::vector<Entry> with);
    void clear();
    void setTicked(int i, bool t);

    // Whether some entry's text, with surrounding spaces removed, equals `text` with
    // surrounding spaces removed. Hashed, so duplicate tests do not walk the list.
    bool containsTrimmed(std::string_view text) const;
    // How many entries' text, with surrounding spaces removed, equals `text` so; nothing
    // when the list keeps no hash of its texts.
    std::optional<std::size_t> countTrimmed(std::string_view text) const;
    // The hash behind containsTrimmed costs time on every fill; a list that is refilled
    // whole on each keystroke and never tested for duplicates goes without it (and
    // containsTrimmed then walks the list).
    void setTrimmedIndex(bool on);

    // Reports each change with the index it concerns (-1 for Reset and Current).
    Signal<Change, int> listChanged;

    // Told of every change of the entries with what the change took away, so that the
    // changes can be taken back (the history of today's list). The current entry is not
    // an entry's change and is not reported.
    class EditLog {
      public:
        virtual ~EditLog() = default;
        virtual void inserted(int index) = 0;
        virtual void removed(int index, Entry entry) = 0;
        virtual void tickToggled(int index) = 0;
        // The whole content was replaced (cleared or filled); `before` is what it was.
        virtual void replaced(std::vector<Entry> before) = 0;
        // The entries `removed` from `index` on were replaced by `added` entries.
        virtual void rangeReplaced(int index, std::vector<Entry> removed, int added) = 0;
    };
    void setEditLog(EditLog *log) { editLog_ = log; }

    // The user ticks or unticks an entry in its tick box: the window's "<list>_ItemCheck"
    // handler gets the index as code and "1" or "0" as key, and sets the tick; without a
    // handler the tick is set at once.
    void tickByUser(int i, bool t);

    // Exchanges the whole content with `entries` (as replaced() gave them), as a clear
    // and fill would, in one step: what taking back a replace needs, without copying the
    // entries.
    void swapEntries(std::vector<Entry> &entries);

  private:
    void indexAdd(const std::string &text);
    // Indexes every entry into the empty index, calling `alsoEach(i)` as entry i's text
    // is at hand.
    void indexAll(const std::function<void(std::size_t)> &alsoEach = {});
    void indexRemove(const std::string &text);
    const std::string &shownText(int i) const;
    // Copies the entries shown from elsewhere into the list's own.
    void takeShownEntries();
    // addItems into a list that has entries.
    void addToFilled(std::vector<Entry> batch);
    // Ends a fill of the empty list with the entries now held: sorts them unless they are
    // `inOrder` (or the list is not sorted), and reports the new content.
    void filled(bool inOrder);
    // Whether entries [from, to) are in order among themselves and with their neighbours.
    bool inOrderAround(std::size_t from, std::size_t to) const;
    // Reports entries inserted at `at` (increasing, as inserted one after another) to the
    // edit log, and to the list's listeners row by row or as a reset.
    void reportInserted(const std::vector<std::size_t> &at, bool rowByRow);
    // A view follows a few changes row by row, keeping where it stands; many at once cost
    // less as one reset.
    static constexpr std::size_t RowByRow = 64;

    bool sorted_;
    bool checkBoxes_;
    std::vector<Entry> entries_;
    bool shown_ = false;
    int shownCount_ = 0;
    std::function<const std::string &(int)> shownText_;
    int listIndex_ = -1;
    bool inOrder_ = true;
    TrimmedCounts trimmedCounts_;
    bool trimmedIndex_ = true;
    EditLog *editLog_ = nullptr;
};

struct MenuItem {
    std::string name;
    std::string caption;
    std::string shortcut; // as "Ctrl+C", "F1"; empty when none; alternatives joined by "; "
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool separator = false;
    std::vector<MenuItem *> children; // owned by the menu bar
};

class MenuBar : public Control {
  public:
    using Control::Control;
    ~MenuBar() override;
    // Adds a top-level menu or, with a parent, an item; returns it for further setting.
    MenuItem &add(MenuItem *parent, std::string name, std::string caption,
                  std::string shortcut = {});
    MenuItem &separator(MenuItem *parent, std::string name);
    MenuItem *find(const std::string &name) const;
    MenuItem &item(const std::string &name) const; // throws when unknown
    const std::vector<MenuItem *> &menus() const { return menus_; }

    void setChecked(const std::string &name, bool v);
    void setEnabled(const std::string &name, bool v);
    void setVisible(const std::string &name, bool v);
    void setCaption(const std::string &name, std::string c);

    // The user chose a menu item: the window runs its "<item>_Click" handler. False when
    // the item has none.
    bool choose(const std::string &item);

  private:
    std::vector<MenuItem *> all_;
    std::vector<MenuItem *> menus_;
};

struct ToolButton {
    std::string key; // empty for a separator
    std::string toolTip;
    bool enabled = true;
    // The button draws only a picture: this names it to a screen reader.
    std::string caption = {};
    bool separator() const { return key.empty(); }
};

class Toolbar : public Control {
  public:
    using Control::Control;
    std::vector<ToolButton> buttons;
    void setButtonEnabled(const std::string &key, bool e);
    ToolButton *find(const std::string &key);
    void clearToolTips();
};

struct Panel {
    std::string key;
    std::string text;
    std::string toolTip;
};

class StatusBar : public Control {
  public:
    using Control::Control;
    std::vector<Panel> panels;
    void setPanelText(int position, std::string text); // from 1
};

// A top-level window: its caption, outer position and size, the size of its frame, and
// the mouse pointer shown over it.
class Form : public Control {
  public:
    using Control::Control;
    const std::string &caption() const { return caption_; }
    void setCaption(std::string c) { set(caption_, std::move(c)); }
    bool busyPointer() const { return busy_; }
    void setBusyPointer(bool b) { set(busy_, b); }

    // Frame metrics in twips, supplied by the front end that draws the window.
    Twips borderWidth = 60;
    Twips captionHeight = 345;
    Twips menuHeight = 300;
    Twips insideWidth() const { return width() - 2 * borderWidth; }
    Twips insideHeight() const { return height() - 2 * borderWidth - captionHeight - menuHeight; }

  private:
    std::string caption_;
    bool busy_ = false;
};

} // namespace ui
