/*
 * Writes an address on a label and draws it as a QR code built from small sprite objects. Show
 * sets the text, has layCode replace whatever lies under Code, then makes the card's object
 * active. Close only hides the card, so the last code stays laid until the next Show.
 */
#include "shell/AddressCard.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/AssetRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/QrCode.h"

namespace noodle {

namespace {
constexpr int kQuietModules = 3;      // the light border a phone's camera needs round the code
constexpr float kModuleUnits = 0.1f;  // the module picture is 10 SVG units square: 0.1 world units
constexpr int kSortingOrder = 135;    // over the card's panel
}  // namespace

void AddressCard::describe(nk::Describe<AddressCard>& d) {
    d.field("Address", &AddressCard::Address);
    d.field("Code", &AddressCard::Code);
    d.field("codeSize", &AddressCard::codeSize);
    d.method("Close", &AddressCard::Close);
}

void AddressCard::Show(const std::string& url) {
    shown_ = url;
    if (Address) Address->text = url;
    layCode(url);
    object().setActive(true);
    world().log("AddressCard: shown " + url);
}

void AddressCard::Close() { object().setActive(false); }

void AddressCard::layCode(const std::string& url) {
    if (!Code) return;
    for (nk::Object* old : Code->children()) world().destroy(old);
    const auto rows = qrModules(url);
    // Set before the empty check, so codeWidth() gives 0 when no code comes back; then not even
    // the white back is laid.
    width_ = int(rows.size());
    if (rows.empty()) return;
    const int across = width_ + 2 * kQuietModules;
    const float module = codeSize / float(across);
    const nk::Sprite square{world().sprites().idOf("qr_module")};
    const auto lay = [&](const std::string& name, float x, float y, float scale, nk::Color colour, int order) {
        nk::Object* o = world().createObject(name);
        o->setParent(Code.get(), false);
        o->setLocalPosition({x, y, 0});
        // At scale 1 the picture is kModuleUnits wide, so a back of 3 units needs a scale of 30.
        o->setLocalScale({scale / kModuleUnits, scale / kModuleUnits, 1});
        auto* r = o->addComponent<nk::SpriteRenderer>();
        r->sprite = square;
        r->color = colour;
        r->sortingOrder = order;
    };
    lay("qr_back", 0, 0, codeSize, {1, 1, 1, 1}, kSortingOrder);
    // Centre of the first module inside the border. With codeSize 3 and 21 modules, across is 27
    // and module 0.111, so first is -1.5 + 0.111 * 3.5 = -1.11 and column 20 lands at +1.11. Rows
    // run down from -first.
    const float first = -codeSize / 2 + module * (float(kQuietModules) + 0.5f);
    for (int y = 0; y < width_; ++y)
        for (int x = 0; x < width_; ++x)
            if (rows[size_t(y)][size_t(x)])
                lay("qr_module", first + module * float(x), -first - module * float(y), module, {0, 0, 0, 1},
                    kSortingOrder + 1);
}

}  // namespace noodle
