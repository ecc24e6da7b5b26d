# The dictionary editor window.
target_sources(zarira_gui PRIVATE tmanddf.cpp)
