# What differs from one release of the app to the next. Change one with: cmake --preset release -DNAME=VALUE

set(BACCARAT_LOCAL_HOST 127.0.0.1)
set(BACCARAT_SERVER_HOST ${BACCARAT_LOCAL_HOST} CACHE STRING "Host of the game server")
set(BACCARAT_APP_VERSION 1.0.0 CACHE STRING "Version that the desktop host reports")
set(BACCARAT_OFFER_WALL_KEY sandbox_0000000000000000000000000000000000000000000000000000
    CACHE STRING "SDK key of the offer wall")
set(BACCARAT_OFFER_WALL_ACTION_ID first_tournament CACHE STRING "Offer-wall action that a first tournament completes")

# Each of these is a URL, or a path within the resources.
set(BACCARAT_STORE_PAGE pages/help.html CACHE STRING "Where a forced update sends the player")
set(BACCARAT_PRIVACY_PAGE pages/privacy.html CACHE STRING "The privacy policy")
set(BACCARAT_TERMS_PAGE pages/terms.html CACHE STRING "The terms of service")

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY ESCAPE_QUOTES)
