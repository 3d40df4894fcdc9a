#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>
#include <vector>

namespace zelvano {

// The forms an application object owns, in the order created; the first is the main form. Base is the
// side's form class.
template <class Base> class TFormList {
public:
    // Does nothing: the program installs no initialization hook.
    void Initialize() {}

    // Creates a hidden Form, owned by the application, into reference; the first one is the main form.
    template <class Form> void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        forms_.push_back(std::move(form));
    }

    // Returns the form created first, or nullptr before any.
    [[nodiscard]] Base* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

protected:
    // Destroys the forms, for an application that must see them go before it does anything else.
    void DestroyForms() { forms_.clear(); }

private:
    std::vector<std::unique_ptr<Base>> forms_;
};

} // namespace zelvano
