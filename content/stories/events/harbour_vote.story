# The scenario event of the harbour's vote for its favourite keeper.
= event harbour_vote

= opening 港都總選舉開跑
@bg harbour @bgm festival @se bell
@title 港都心動總選舉 | 序幕
港務公告欄前擠滿了人。今年的港都總選舉，要選出「最讓人心動的守時人」。
選票就是大家的心動值。聽說得票第一的守時人，要在港邊舉辦謝票會。
我拿著空白的選票，心跳比鐘擺還快。

= keeper 5

= opening 自封的候選人
@bg harbour @bgm festival @se waves
柯林/laugh: 競選總部成立！成員：我。還有妳。
我: 我什麼時候加入的？
柯林/wink: 現在。

= episode 燈塔下的演說
+ preview: 領港人站上燈塔發表競選演說，聽眾只有一位修鐘師，和三隻海鷗。

= ticket 燈塔下的演說
@bg harbour @bgm daily @se wind
@title 第一章 | 燈塔下的演說
柯林/serious: 各位港都的朋友！如果我當選，港口的風會變溫柔，魚會自己跳上岸！
海鷗叫了兩聲，飛走了。
柯林/sad: ……聽眾減少了三分之一。
我: 不是還有我嗎？
柯林/shy/heart: 對。有妳一票，就夠撐到開票了。

= keeper 10

= opening 不想參選的人
@bg garden @bgm daily
嘉斯柏/surprised: 我被提名了？……我只想好好照顧這些花。
他手裡捏著一張選票，上面是陌生的筆跡，寫著他的名字。

= episode 花下的選票
+ preview: 每一朵花下都壓著一張選票。溫柔的園丁想知道，是誰在偷偷替他拉票。

= ticket 花下的選票
@bg garden @bgm romance @se page
@title 第一章 | 花下的選票
玫瑰花叢下、鬱金香的葉子間，到處都藏著寫了他名字的選票。
嘉斯柏/shy: 是誰……做這種事呢。
我把手背到身後，藏起沾了泥土的指尖。
嘉斯柏/smile: %NAME%，妳的指甲縫裡，有玫瑰園的土。
嘉斯柏/shy/heart: ……謝謝妳。比我還早相信我。
