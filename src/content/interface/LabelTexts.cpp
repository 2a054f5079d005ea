#include "content/language/UILabelStrDicDataProvider.h"
#include "engine/app/FrameLoop.h"
#include "engine/ui/widgets/Label.h"

namespace {

void LetLabelsAskTheProvider() {
    vantor::Label::textById = [](int id) {
        const auto provider = UILabelStrDicDataProvider::Instance;
        return provider ? provider->GetDataById(id) : std::nullopt;
    };
}

const vantor::FrameLoop::System kLabelTexts(vantor::Phase::Startup, "label texts", LetLabelsAskTheProvider);

}  // namespace
