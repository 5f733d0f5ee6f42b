// SDL's sound in a browser calls two of emscripten's own functions that nothing else brings into the build; this
// names them as needs of a function that the build is told to keep.
mergeInto(LibraryManager.library, {
  pemma_sound_needs__deps: ["$autoResumeAudioContext", "$dynCall"],
  pemma_sound_needs: function () {},
});
