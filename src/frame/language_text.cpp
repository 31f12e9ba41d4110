/*
 * Keeps each label's first text as its key, since translating overwrites it, and looks the keys up
 * again at every refresh.
 */
#include "frame/language_text.h"

#include "data/texts.h"
#include "engine/text/label.h"

namespace ostrel {

void languagetext::onStart() {
    // An absent label still gets an entry, so that both lists match by index.
    for (const Ref<Label>& label : texts) str.push_back(label ? label->text() : std::string());
    RefreshText();
}

void languagetext::RefreshText() {
    for (std::size_t i = 0; i < str.size(); ++i) {
        std::string text = DataMathLangauge::GetKeyAndType(str[i]);
        if (texts[i] && !text.empty()) texts[i]->setText(std::move(text));
    }
}

}  // namespace ostrel
