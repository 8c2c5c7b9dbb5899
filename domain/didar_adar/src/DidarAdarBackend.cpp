#include "didar_adar/DidarAdarBackend.h"

namespace didar_adar {

DidarAdarBackend::DidarAdarBackend(QObject* imageProvider, QObject* parent) : QObject(parent), m_imageProvider(imageProvider) {}

void DidarAdarBackend::setVadiDuraEnabled(bool enabled)
{
    if (enabled == m_vadiDuraEnabled)
        return;
    m_vadiDuraEnabled = enabled;
    emit vadiDuraEnabledChanged();
}

void DidarAdarBackend::goToNextState()
{
    ++m_step;
    emit stepChanged();
}

} // namespace didar_adar
