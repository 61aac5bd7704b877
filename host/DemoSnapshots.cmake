# ctest -P script: plays the demo with --snapshot into a fresh folder and
# checks that every screen of the demo road left a PNG picture.
#   -DHOST=... -DOUT=... -DASSETS=... -DCONFIG=...
file(REMOVE_RECURSE "${OUT}")
execute_process(
  COMMAND "${HOST}" --demo --fresh --unpaced --frames 3600 --data-dir "${OUT}/data" --snapshot "${OUT}/pictures"
          --assets "${ASSETS}" --config "${CONFIG}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the demo run failed (${result})")
endif()
foreach(screen LogoLayer HeadCartoonLayer LoginUiLayer MainMenuLayer GameCopyLayer GameLevelLayer
               AssistFriendListView ConfirmArmy FightScene BalanceUILayer)
  file(GLOB pictures "${OUT}/pictures/*-${screen}.png")
  if(NOT pictures)
    message(FATAL_ERROR "no picture of ${screen} in ${OUT}/pictures")
  endif()
  foreach(picture IN LISTS pictures)
    file(READ "${picture}" signature LIMIT 8 HEX)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
      message(FATAL_ERROR "${picture} is no PNG file")
    endif()
  endforeach()
endforeach()
message(STATUS "pictures of every screen in ${OUT}/pictures")
