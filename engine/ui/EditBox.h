// One line of text that the player types after tapping the box. Anchored at its centre.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/TextTarget.h"
#include "engine/text/Label.h"

namespace engine {

/// Return, or a touch outside the box, ends the editing. Leaving the scene ends text input without an event.
class EditBox : public TextTarget {
public:
    struct Events {
        std::function<void()> began;
        std::function<void(const std::string& text)> changed;
        std::function<void()> ended;
    };

    /// `background` is stretched to `size`; `maxLength` counts characters.
    EditBox(Size size, std::string background, LabelStyle style, std::size_t maxLength);

    void setEvents(Events events) { events_ = std::move(events); }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Without an event.
    void setText(const std::string& text);
    const std::string& text() const { return text_; }

    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    bool isComposing() const override { return !composition_.empty(); }
    void deleteBackward() override;
    void finishEditing() override;

protected:
    void init() override;
    void onExit() override;
    void draw(DrawList& list, const Transform& toScene) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool isEditing() const;
    void change(const std::string& text);
    void refresh();

    std::string background_;
    LabelStyle style_;
    std::size_t maxLength_;
    Events events_;
    std::string text_;
    std::string composition_;
    Label* label_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
