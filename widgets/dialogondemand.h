#pragma once
// A dialog a window keeps but makes only when it is first needed, so that a
// window which keeps several starts as quickly as one that keeps none. A
// dialog made late labels itself in the language saved by then, so only one
// that exists needs relabelling when the language changes.
#include <memory>

template <typename Dialog>
class DialogOnDemand {
public:
    Dialog &operator*()
    {
        if (!dialog)
            dialog = std::make_unique<Dialog>();
        return *dialog;
    }
    Dialog *operator->() { return &**this; }

    // Relabels the dialog in the saved language, if it has been made.
    void applyLanguage()
    {
        if (dialog)
            dialog->applyLanguage();
    }

private:
    std::unique_ptr<Dialog> dialog;
};
