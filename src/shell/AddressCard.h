// AddressCard: what a kiosk shows instead of opening a link (a kiosk opens no browser over the
// game): once the parental gate is passed, the grown-up sees the address written out and as a QR
// code, to open it on their own phone. It sits on a pop-up whose close control calls `Close`.
// `Address` is the label for the address; `Code` the object under which the code's modules are
// laid, `codeSize` world units square, a light border round it.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/message/Describe.h"
#include "platform/render/TextLabel.h"

namespace noodle {

class AddressCard : public nk::Component {
public:
    nk::Ref<nk::TextLabel> Address;
    nk::Ref<nk::Object> Code;
    float codeSize = 3;

    void Show(const std::string& url);
    void Close();
    // The address shown last (empty before the first).
    const std::string& shown() const { return shown_; }
    // How many modules wide its code is (0 before the first).
    int codeWidth() const { return width_; }

    static void describe(nk::Describe<AddressCard>& d);

private:
    void layCode(const std::string& url);

    std::string shown_;
    int width_ = 0;
};

}  // namespace noodle
