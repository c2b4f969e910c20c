#include "app/FormOnDemand.h"

#include "session/Session.h"

#include <memory>

namespace skev {

void BuildWhenShown(Form& form, QObject* context, std::function<void()> build)
{
    auto connection = std::make_shared<QMetaObject::Connection>();
    // Any change with the form shown: an opener may raise the shown flag before it changes
    // the store.
    *connection = QObject::connect(&form.controls, &FormControls::changed, context,
                                   [&form, connection, build = std::move(build)] {
                                       if (!form.visible || !*connection)
                                           return;
                                       QObject::disconnect(*connection);
                                       *connection = {};
                                       build();
                                   });
}

}  // namespace skev
