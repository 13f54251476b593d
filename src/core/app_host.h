#pragma once

namespace meridian {

/// Connects the shared services (server client, packages, UI kit) to the application above them.
/// The application manager does it at the launch; so does a test that skips the launch.
void InstallAppHost();

}  // namespace meridian
