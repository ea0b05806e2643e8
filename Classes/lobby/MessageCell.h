// One row of the inbox: a notice, perhaps with a link to view, or a present to claim.
#pragma once

#include <string>
#include <variant>

#include "core/Listener.h"
#include "core/Ui.h"
#include "model/Records.h"

namespace baccarat {

class MessageCell : public Node {
public:
    using Message = std::variant<DataNotice, DataPresent>;

    static MessageCell* create(Message message) { return make<MessageCell>(std::move(message)); }

    explicit MessageCell(Message message) : message_(std::move(message)) {}

    /// Null for a notice.
    const DataPresent* getDataPresent() const { return std::get_if<DataPresent>(&message_); }

    void setPresentReceiveListner(Listener<> listener) { presentReceiveListener_ = std::move(listener); }

private:
    void init() override;
    void setup(const DataNotice& notice);
    void setup(const DataPresent& present);

    void setupBg(const std::string& image);
    void setupMark(const std::string& image, float scale);
    void setupLabels(const std::string& title, const std::string& detail, Color outline);
    void setupButton(const std::string& image, std::string_view titleKey, Listener<> action);

    Message message_;
    Listener<> presentReceiveListener_;
};

}  // namespace baccarat
