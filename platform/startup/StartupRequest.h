#pragma once

#include <QStringList>

class QWidget;

namespace zelvano {

// How the main window is to be shown first. Linux launchers have no show request of their own, so it comes
// from the two X toolkit switches that launchers and users already know: "-iconic" and "-maximized".
class StartupRequest {
public:
    enum class Kind { Normal, Maximized, MinimizedWithoutActivation };

    // Takes the arguments Qt left, program name first; the last of "-iconic" and "-maximized" wins.
    explicit StartupRequest(const QStringList& arguments);

    // Returns the request that the arguments made.
    [[nodiscard]] Kind Request() const noexcept { return kind_; }

    // Shows the hidden window maximized, minimized without the focus (restored, it is normal), or normally.
    void Show(QWidget& window) const;

private:
    Kind kind_ = Kind::Normal;
};

} // namespace zelvano
